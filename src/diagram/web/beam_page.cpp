// The text goes through the command line's own reader, driver and writers,
// read and solved once for the three documents; temporary files in memory
// stand where the command line has its files.
#include "web/beam_page.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "app/exit_status.h"
#include "app/write_cases.h"
#include "input/beam_file_source.h"
#include "text/messages.h"
#include "writers/json/json_writer.h"
#include "writers/svg/svg_writer.h"
#include "writers/worked/html_writer.h"

namespace kiris::diagram {

namespace {

using file_handle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

file_handle scratch() {
  return {std::tmpfile(), std::fclose};
}

// What a scratch file holds, read back from its start.
std::string contents(std::FILE* stream) {
  std::string text;
  std::fflush(stream);
  std::rewind(stream);
  std::array<char, 4096> buffer{};
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0;) {
    text.append(buffer.data(), got);
  }
  return text;
}

// Each drawn case handed to the three writers in turn.
class three_writers final : public case_writer {
 public:
  three_writers(case_writer& svg, case_writer& json, case_writer& html)
      : writers_{&svg, &json, &html} {}
  void begin() override {
    for (case_writer* writer : writers_) {
      writer->begin();
    }
  }
  void write_case(const drawn_case& drawn) override {
    for (case_writer* writer : writers_) {
      writer->write_case(drawn);
    }
  }
  bool finish() override {
    bool finished = true;
    for (case_writer* writer : writers_) {
      finished = writer->finish() && finished;
    }
    return finished;
  }

 private:
  std::array<case_writer*, 3> writers_;
};

// The sections between the document's <body> and </body>.
std::string body_of(const std::string& document) {
  const std::string open = "<body>\n";
  const std::size_t begin = document.find(open);
  const std::size_t end = document.rfind("</body>");
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    return {};
  }
  return document.substr(begin + open.size(), end - begin - open.size());
}

}  // namespace

page_documents draw_beam_page(std::string_view text, language lang) {
  set_message_language(lang);
  page_documents page;
  // An empty text reads as a blank line does: a stream in memory cannot be
  // opened over no bytes.
  std::string input = text.empty() ? std::string{"\n"} : std::string{text};
  const file_handle source(fmemopen(input.data(), input.size(), "r"), std::fclose);
  const file_handle spool = scratch();
  const file_handle svg_file = scratch();
  const file_handle json_file = scratch();
  const file_handle html_file = scratch();
  const file_handle errors = scratch();
  if (!source || !spool || !svg_file || !json_file || !html_file || !errors) {
    page.messages = "cannot open a file in memory\n";
    return page;
  }
  beam_file_source cases(source.get(), std::string{page_beam_name});
  text_output svg_out(svg_file.get());
  text_output json_out(json_file.get());
  text_output html_out(html_file.get());
  svg_writer svg(svg_out, spool.get(), lang);
  json_writer json(json_out);
  html_writer html(html_out, lang);
  three_writers writers(svg, json, html);
  const run_outcome outcome = write_cases(cases, writers, 0, errors.get());
  page.messages = contents(errors.get());
  if (const auto failure = cases.read_failure()) {
    page.messages += *failure + "\n";
  }
  page.drawn = outcome.status == status_all_written && outcome.cases == 1 && writers.finish() &&
               !svg_out.failed() && !json_out.failed() && !html_out.failed();
  if (page.drawn) {
    page.svg = contents(svg_file.get());
    page.json = contents(json_file.get());
    page.worked = body_of(contents(html_file.get()));
  }
  return page;
}

}  // namespace kiris::diagram
