// A real number as the reader scanned it, in a bounded record: the sign, the
// leading significant digits, whether a nonzero digit followed them, and the
// decimal exponent. The record is all the conversion to float needs.
#pragma once

#include <array>
#include <cstdint>

namespace kiris::console {

struct decimal_record {
  // Every halfway point between two floats has at most 113 significant
  // digits: (2m + 1) * 2^-150 with 2m + 1 < 2^25 is an odd multiple of
  // 5^150, 113 digits at most. A value cut after 113 digits, with a mark for
  // the nonzero digits that followed, therefore rounds as the whole value.
  static constexpr int kept_digits = 113;

  enum class kind { number, infinity, not_a_number };

  kind form = kind::number;
  bool negative = false;
  // The value is 0.d1 d2 d3 ... times ten to the power of exponent.
  std::array<char, kept_digits> digits{};
  int digit_count = 0;
  bool more_nonzero_digits = false;
  std::int64_t exponent = 0;
};

// Builds a decimal_record one character at a time, with no limit on the
// number of digits: counts saturate far beyond any exponent a float can use.
class decimal_builder {
 public:
  void set_negative() { record_.negative = true; }
  void set_form(decimal_record::kind form) { record_.form = form; }

  void add_point() { point_seen_ = true; }
  bool point_seen() const { return point_seen_; }

  void add_mantissa_digit(char digit) {
    if (record_.digit_count == 0 && digit == '0') {
      if (point_seen_) {
        leading_fraction_zeros_ = saturated_increment(leading_fraction_zeros_);
      }
      return;
    }
    if (!point_seen_) {
      integer_digits_ = saturated_increment(integer_digits_);
    }
    if (record_.digit_count < decimal_record::kept_digits) {
      record_.digits[static_cast<std::size_t>(record_.digit_count++)] = digit;
    } else if (digit != '0') {
      record_.more_nonzero_digits = true;
    }
  }

  void set_exponent_negative() { exponent_negative_ = true; }

  void add_exponent_digit(char digit) {
    exponent_digits_ =
        exponent_digits_ >= exponent_limit ? exponent_limit : exponent_digits_ * 10 + (digit - '0');
  }

  decimal_record finish() {
    const std::int64_t written = exponent_negative_ ? -exponent_digits_ : exponent_digits_;
    record_.exponent = integer_digits_ - leading_fraction_zeros_ + written;
    return record_;
  }

 private:
  // Far beyond the exponents of any float, and far from overflowing the sum
  // in finish: the digit counts stop at 2^61, the exponent at 10^15.
  static constexpr std::int64_t count_limit = std::int64_t{1} << 61;
  static constexpr std::int64_t exponent_limit = 1'000'000'000'000'000;

  static std::int64_t saturated_increment(std::int64_t count) {
    return count < count_limit ? count + 1 : count;
  }

  decimal_record record_;
  bool point_seen_ = false;
  bool exponent_negative_ = false;
  std::int64_t integer_digits_ = 0;
  std::int64_t leading_fraction_zeros_ = 0;
  std::int64_t exponent_digits_ = 0;
};

}  // namespace kiris::console
