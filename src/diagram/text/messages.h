// Every message kiris-diagram writes to standard error, spelt once in each
// language; {1}, {2}... in a text stand for the arguments given with it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/words.h"

namespace kiris::diagram {

enum class message {
  // The command line.
  takes_not,
  takes_file_or_standard_input,
  takes_file_or_standard_output,
  takes_input_kind,
  takes_format,
  takes_language,
  takes_csv_style,
  takes_points,
  takes_case_number,
  takes_output_name,
  argument_not_expected,
  arguments_not_expected,
  option_value_missing,
  see_help,
  // Files and streams.
  cannot_open,
  cannot_read,
  cannot_write,
  output_is_an_input,
  cannot_write_drawing_temporary,
  cannot_create_temporary,
  cannot_find_temporary_folder,
  read_error,
  standard_input,
  waiting_for_answers,
  waiting_for_beam_file,
  end_keys_windows,
  // Where a case went wrong, and that it was skipped.
  at_case,
  at_answer,
  then_case_skipped,
  then_case_number_skipped,
  no_such_case,
  // The answers, as kiris asks for them.
  answer_span,
  answer_p,
  answer_x_p,
  answer_mo,
  answer_x_mo,
  answer_w,
  answer_x_w1,
  answer_x_wm,
  answer_e,
  answer_i,
  answer_x_b,
  answer_pause,
  comma_read_as,
  comma_keeps_previous,
  input_cut_short,
  input_cut_short_cr,
  not_a_number,
  zero_repeat_count,
  repeat_count_over,
  // A load case or a beam that cannot be drawn.
  not_positive_finite,
  not_finite_load,
  not_finite_position,
  outside_span,
  not_finite_length,
  negative_length,
  load_past_span,
  stiffness_beyond_double,
  outside_beam,
  support_number,
  load_number,
  to_not_past_from,
  value_not_finite,
  no_support,
  supports_at_one_x,
  single_support_turns,
  kind_pin,
  kind_roller,
  beam_too_large,
  loads_too_large,
  // A beam file.
  beam_file_too_long,
  beam_file_too_deep,
  not_toml,
  unknown_key,
  takes_quantity,
  not_a_finite_number,
  beyond_double,
  holds_no_number,
  not_a_unit,
  exponent_also_written,
  missing_key,
  empty_table_array,
  takes_tables,
  a_string,
  a_number,
  a_boolean,
  a_table,
  an_array,
  a_date_or_time,
  no_value,
  missing_kind,
  kind_is_type,
  not_a_kind,
  a_support,
  a_load,
  a_named_load,
  the_beam,
  missing_w,
  w_count,
  key_is_type,
  takes_a_table,
  takes_a_string,
  // A beam file's [section] and [limits].
  missing_shape,
  e_given_twice,
  i_given_twice,
  limits_without_section,
  the_limits,
  must_be_positive,
  span_over_not_positive,
  // A cross-section and its material.
  optional_key,
  section_takes_no,
  dimension_not_positive,
  missing_dimension,
  tube_wall_too_thick,
  box_walls_leave_no_hole,
  web_wider_than_flange,
  i_flanges_leave_no_web,
  t_flange_leaves_no_web,
  root_radius_too_large,
  profile_takes_no,
  no_such_shape,
  no_such_material,
  or_word,
};

// English until the program sets the language it was asked for, so that
// the libraries' own tests read the English texts.
void set_message_language(language lang);

// The text of `id` in the language set, each {N} replaced by the Nth of
// `arguments`.
std::string say(message id, std::initializer_list<std::string_view> arguments = {});

}  // namespace kiris::diagram
