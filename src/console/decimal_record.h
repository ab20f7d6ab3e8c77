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
  // The first digits are kept as one integer, which nearly every answer
  // fits whole; 10^19 - 1 is below 2^64.
  static constexpr int leading_digits = 19;

  enum class kind { number, infinity, not_a_number };

  kind form = kind::number;
  bool negative = false;
  // The value is the integer that digit_count digits write, times ten to
  // the power of exponent - digit_count: the first of them (19 at most) as
  // the integer leading, the rest as characters in later, of which only the
  // first digit_count - leading_digits are ever set or read. A value of 19
  // digits or fewer keeps its leading zeros among them; a longer one keeps
  // only its significant digits, so that the 113 are all significant.
  std::uint64_t leading = 0;
  std::array<unsigned char, kept_digits - leading_digits> later;
  int digit_count = 0;
  bool more_nonzero_digits = false;
  std::int64_t exponent = 0;
};

// Builds a decimal_record in place one character at a time, with no limit
// on the number of digits.
class decimal_builder {
 public:
  static constexpr std::uint64_t largest_repeat_count = 200'000'000;

  explicit decimal_builder(decimal_record& record) : record_(record) {}

  // Forgets everything added so far.
  [[gnu::cold]] void restart() {
    record_ = decimal_record{};
    point_seen_ = false;
    exponent_negative_ = false;
    fast_digits_ = decimal_record::leading_digits;
    digits_before_point_ = 0;
    leading_zeros_ = 0;
    dropped_digits_ = 0;
    exponent_digits_ = 0;
    leading_ = 0;
    count_ = 0;
  }

  void set_negative() { record_.negative = true; }
  void set_form(decimal_record::kind form) { record_.form = form; }

  void add_point() {
    point_seen_ = true;
    digits_before_point_ = digits_seen();
  }
  bool point_seen() const { return point_seen_; }

  // A digit of the mantissa goes straight into the leading integer while
  // this holds, as the first 19 do; every one after them goes to
  // add_later_digit.
  bool takes_leading_digit() const { return count_ < fast_digits_; }
  // Takes the digit's value, 0 to 9, which a caller that has just tested
  // the character has at hand.
  void add_leading_digit(unsigned value) {
    leading_ = leading_ * 10 + value;
    ++count_;
  }
  // Whether every digit so far went into the leading integer as one that
  // it holds; a caller that adds them unasked must check this after them.
  bool leading_digits_only() const { return count_ <= decimal_record::leading_digits; }

  // Past 19 digits only the significant ones are kept: the leading zeros
  // among the first 19 are counted instead.
  [[gnu::cold]] void add_later_digit(char digit) {
    if (fast_digits_ != 0) {
      fast_digits_ = 0;
      while (count_ > 0 && leading_ < power_of_ten(count_ - 1)) {
        --count_;
        ++leading_zeros_;
      }
    }
    if (count_ == 0 && digit == '0') {
      ++leading_zeros_;
    } else if (count_ < decimal_record::leading_digits) {
      add_leading_digit(static_cast<unsigned>(digit - '0'));
    } else if (count_ < decimal_record::kept_digits) {
      record_.later[static_cast<std::size_t>(count_ - decimal_record::leading_digits)] =
          static_cast<unsigned char>(digit);
      ++count_;
    } else {
      ++dropped_digits_;
      record_.more_nonzero_digits = record_.more_nonzero_digits || digit != '0';
    }
  }

  // The digits so far as a repeat count: none, or too many. Leading zeros
  // add nothing, and 10 significant digits are beyond the largest count.
  bool repeat_count_is_zero() const { return leading_ == 0; }
  bool repeat_count_too_large() const { return leading_ > largest_repeat_count; }

  void set_exponent_negative() { exponent_negative_ = true; }

  void add_exponent_digit(char digit) {
    exponent_digits_ =
        exponent_digits_ >= exponent_limit ? exponent_limit : exponent_digits_ * 10 + (digit - '0');
  }

  void finish() {
    const std::int64_t written = exponent_negative_ ? -exponent_digits_ : exponent_digits_;
    const std::int64_t before_point = point_seen_ ? digits_before_point_ : digits_seen();
    // Whether the first significant digit stands before the point or after
    // it, the leading zeros left out before it move the point the same way.
    record_.exponent = before_point - leading_zeros_ + written;
    record_.leading = leading_;
    record_.digit_count = count_;
  }

 private:
  // Far beyond the exponents of any float, and far from overflowing the sum
  // in finish. The digit counts need no such stop: each digit is a byte
  // read, and no input reaches 2^63 bytes.
  static constexpr std::int64_t exponent_limit = 1'000'000'000'000'000;

  std::int64_t digits_seen() const { return leading_zeros_ + count_ + dropped_digits_; }

  static std::uint64_t power_of_ten(int k) {
    std::uint64_t power = 1;
    for (int n = 0; n < k; ++n) {
      power *= 10;
    }
    return power;
  }

  decimal_record& record_;
  bool point_seen_ = false;
  bool exponent_negative_ = false;
  std::int64_t digits_before_point_ = 0;
  std::int64_t leading_zeros_ = 0;
  std::int64_t dropped_digits_ = 0;
  std::int64_t exponent_digits_ = 0;
  std::uint64_t leading_ = 0;
  int count_ = 0;
  // How many digits go straight into leading: the first 19, leading zeros
  // and all, then none.
  int fast_digits_ = decimal_record::leading_digits;
};

}  // namespace kiris::console
