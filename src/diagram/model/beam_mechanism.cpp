// Each part between hinges moves as v(x) = a + b·(x − start)/L; the hinges
// join neighbouring parts' v, a support holds v at its x and a fixed support
// or a rotational spring b as well. A motion the rows leave free is a
// mechanism, and the kernel of the rows says which part it moves.
#include "model/beam_mechanism.h"

#include <Eigen/LU>
#include <algorithm>
#include <cmath>
#include <vector>

#include "text/messages.h"
#include "text/number_text.h"

namespace kiris::diagram {

std::optional<std::string> mechanism_of(const beam& b) {
  std::vector<double> ends{0};
  for (const hinge& h : b.hinges) {
    ends.push_back(h.x);
  }
  std::sort(ends.begin() + 1, ends.end());
  ends.push_back(b.length);
  const std::size_t parts = ends.size() - 1;
  // A support on a hinge is taken by the part to its right: the hinge's own
  // row makes the left part's v the same there.
  const auto part_of = [&](double x) {
    const auto after = std::upper_bound(ends.begin() + 1, ends.end() - 1, x);
    return static_cast<std::size_t>(after - ends.begin()) - 1;
  };
  const auto column = [](std::size_t part, bool slope) {
    return static_cast<Eigen::Index>(2 * part + (slope ? 1 : 0));
  };
  std::vector<Eigen::VectorXd> rows;
  const auto new_row = [&]() -> Eigen::VectorXd& {
    rows.push_back(Eigen::VectorXd::Zero(static_cast<Eigen::Index>(2 * parts)));
    return rows.back();
  };
  for (std::size_t j = 1; j < parts; ++j) {
    Eigen::VectorXd& row = new_row();
    row(column(j - 1, false)) = 1;
    row(column(j - 1, true)) = (ends[j] - ends[j - 1]) / b.length;
    row(column(j, false)) = -1;
  }
  for (const support& s : b.supports) {
    const std::size_t j = part_of(s.x);
    Eigen::VectorXd& row = new_row();
    row(column(j, false)) = 1;
    row(column(j, true)) = (s.x - ends[j]) / b.length;
    if (s.kind == support_kind::fixed || s.k_rotation) {
      new_row()(column(j, true)) = 1;
    }
  }
  Eigen::MatrixXd a(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(2 * parts));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    a.row(static_cast<Eigen::Index>(r)) = rows[r].transpose();
  }
  const Eigen::FullPivLU<Eigen::MatrixXd> lu(a);
  if (lu.rank() == a.cols()) {
    return std::nullopt;
  }
  const Eigen::VectorXd motion = lu.kernel().col(0);
  const double tolerance = 1e-9 * motion.cwiseAbs().maxCoeff();
  for (std::size_t j = 0; j < parts; ++j) {
    const double v = motion(column(j, false));
    const double turn = motion(column(j, true));
    if (std::fabs(v) <= tolerance && std::fabs(turn) <= tolerance) {
      continue;
    }
    const std::string from = answer_text(ends[j]);
    const std::string to = answer_text(ends[j + 1]);
    if (std::fabs(turn) <= tolerance) {
      return say(message::part_moves, {from, to});
    }
    const double pivot = ends[j] - v / turn * b.length;
    const auto near = [&](double x) { return std::fabs(x - pivot) <= 1e-9 * b.length; };
    for (const std::size_t end : {j, j + 1}) {
      if (end != 0 && end != parts && near(ends[end])) {
        return say(message::part_turns_about,
                   {from, to, say(message::the_hinge_at, {answer_text(ends[end])})});
      }
    }
    for (const support& s : b.supports) {
      if (s.x >= ends[j] && s.x <= ends[j + 1] && near(s.x)) {
        return say(message::part_turns_about,
                   {from, to,
                    say(message::the_support_at, {support_kind_word(s.kind), answer_text(s.x)})});
      }
    }
    return say(message::part_moves, {from, to});
  }
  return std::nullopt;
}

}  // namespace kiris::diagram
