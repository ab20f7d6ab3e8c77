// The free-format input rules worked out directly on a whole input text, one
// read request at a time: what each request stores, whether it fails, and
// where the next one starts. A reference for the real reader in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::testing {

// Standard input as the requests see it: every byte it delivers, with an LF
// where it first reports its end. A fetch past the last byte meets the end
// a second time.
struct model_input {
  // Chunks as fake_system delivers them: an empty chunk reports the end once,
  // and the end after the last chunk is for good.
  static model_input from_chunks(const std::vector<std::string>& chunks);

  std::string bytes;
  std::size_t end_mark_at = 0;  // the index of the LF that stands for the first end
};

struct modelled_request {
  std::optional<std::uint32_t> stored;      // the bits stored in the target, if any
  std::optional<std::string_view> failure;  // the message the request fails with
  std::size_t next = 0;                     // how many bytes are consumed when it ends
  std::string text;                         // the value text, for messages
};

// The request that starts at byte `start` of the input.
modelled_request model_read_request(const model_input& input, std::size_t start);

}  // namespace kiris::testing
