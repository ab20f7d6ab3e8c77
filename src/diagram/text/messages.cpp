// The messages in English and in Turkish, side by side in the order of the
// enumeration; a Turkish text puts the arguments where its word order wants
// them, and leaves no suffix to a name it cannot know.
#include "text/messages.h"

#include <array>
#include <cstddef>

namespace kiris::diagram {

namespace {

// One row of the table: an enumerator and its text in each language. say never reads id; it finds
// a row by the enumerator's numeric value, and id is there so that in_order can compare each row
// with its index at compile time.
struct spelling {
  // The enumerator this row spells. in_order requires it to equal the row's index; an enum class
  // with no initializers numbers its enumerators 0, 1, 2 and so on in declaration order, so
  // takes_not is 0 and takes_language is 5.
  message id;
  // Text in which {1} to {9} stand for say's first to ninth argument. A placeholder may appear
  // more than once, as {2} does in beam_file_too_long, and say then writes that argument at each
  // place.
  std::string_view english;
  // Uses the same placeholders as the English text, placed where Turkish word order wants them, so
  // their order can differ: the English "the {1} at {2}" of the_support_at becomes "{2}
  // noktasındaki mesnedin ({1})", which writes the second argument first. Callers pass the
  // arguments in one order for both languages, so a row's two texts must agree on what each number
  // means.
  std::string_view turkish;
};

// Every text the program writes to standard error, one row per enumerator and in the enumeration's
// order, because say reaches a row by indexing with the enumerator's value. std::array's deduction
// guide makes this an array of spelling with one element per row written. Adding a message
// therefore means inserting its enumerator and its row at matching positions. Some rows, such as
// read_error, standard_input or or_word, hold no placeholder, and say copies them as they stand.
constexpr std::array texts{
    spelling{message::takes_not, R"({1} takes {2}, not "{3}")",
             R"({1} için {2} verilmeli, "{3}" değil)"},
    spelling{message::takes_file_or_standard_input, "a file name, or - for standard input",
             "bir dosya adı ya da standart girdi için -"},
    spelling{message::takes_file_or_standard_output, "a file name, or - for standard output",
             "bir dosya adı ya da standart çıktı için -"},
    spelling{message::takes_input_kind, "auto, answers or beam", "auto, answers ya da beam"},
    spelling{message::takes_format, "svg, csv, json, html or text",
             "svg, csv, json, html ya da text"},
    spelling{message::takes_language, "tr or en", "tr ya da en"},
    spelling{message::takes_csv_style, "plain or tr", "plain ya da tr"},
    spelling{message::takes_points, "a whole number from 2 to 1000000",
             "2 ile 1000000 arasında bir tam sayı"},
    spelling{message::takes_case_number, "a case number, 1 or more",
             "1 ya da daha büyük bir durum numarası"},
    spelling{message::takes_output_name,
             "a name ending in .svg, .csv, .json, .html or .txt, or --format beside it",
             ".svg, .csv, .json, .html ya da .txt ile biten bir ad ya da yanında --format"},
    spelling{message::argument_not_expected, "The following argument was not expected: {1}",
             "Şu argüman beklenmiyordu: {1}"},
    spelling{message::arguments_not_expected, "The following arguments were not expected: {1}",
             "Şu argümanlar beklenmiyordu: {1}"},
    spelling{message::option_value_missing, "{1}: {2} required {3} missing",
             "{1}: gereken {2} {3} eksik"},
    spelling{message::see_help, "{1} (see --help)", "{1} (bkz. --help)"},
    spelling{message::cannot_open, "cannot open {1}: {2}", "{1} açılamıyor: {2}"},
    spelling{message::cannot_read, "cannot read {1}: {2}", "{1} okunamıyor: {2}"},
    spelling{message::cannot_write, "cannot write {1}: {2}", "{1} yazılamıyor: {2}"},
    spelling{message::output_is_an_input, "cannot write {1}: it is also read as {2}",
             "{1} yazılamıyor: girdi olarak da okunuyor: {2}"},
    spelling{message::cannot_write_drawing_temporary,
             "cannot write the drawing's temporary file in {1}: {2}",
             "çizimin geçici dosyası yazılamıyor, klasör {1}: {2}"},
    spelling{message::cannot_create_temporary, "cannot create a temporary file in {1}: {2}",
             "geçici dosya oluşturulamıyor, klasör {1}: {2}"},
    spelling{message::cannot_find_temporary_folder, "cannot find the temporary folder: {1}",
             "geçici dosyalar klasörü bulunamıyor: {1}"},
    spelling{message::read_error, "read error", "okuma hatası"},
    spelling{message::standard_input, "standard input", "standart girdi"},
    spelling{message::waiting_for_answers,
             "waiting on the terminal for kiris's answers, one a line, eleven and a pause value "
             "a case; end with {1}",
             "uçbirimden kiris yanıtları bekleniyor, her satıra bir yanıt, her durum için on bir "
             "yanıt ve bir bekleme değeri; bitirmek için {1}"},
    spelling{message::waiting_for_beam_file,
             "waiting on the terminal for a beam file (TOML); end with {1}",
             "uçbirimden bir kiriş dosyası (TOML) bekleniyor; bitirmek için {1}"},
    spelling{message::end_keys_windows, "Ctrl-Z and Enter", "Ctrl-Z ve Enter"},
    spelling{message::at_case, "{1}: case {2}: {3}", "{1}: durum {2}: {3}"},
    spelling{message::at_answer, "{1}: case {2}, answer {3} ({4}): {5}",
             "{1}: durum {2}, yanıt {3} ({4}): {5}"},
    spelling{message::then_case_skipped, "{1}; case skipped", "{1}; durum atlandı"},
    spelling{message::then_case_number_skipped, "{1}; case {2} skipped", "{1}; durum {2} atlandı"},
    spelling{message::no_such_case, "{1}: there is no case {2}, the input holds {3}",
             "{1}: durum {2} yok, girdide {3} durum var"},
    spelling{message::answer_span, "span, m", "açıklık, m"},
    spelling{message::answer_p, "P, kN", "P, kN"},
    spelling{message::answer_x_p, "position of P, m", "P'nin yeri, m"},
    spelling{message::answer_mo, "Mo, kNm", "Mo, kNm"},
    spelling{message::answer_x_mo, "position of Mo, m", "Mo'nun yeri, m"},
    spelling{message::answer_w, "w, kN/m", "w, kN/m"},
    spelling{message::answer_x_w1, "start of w, m", "w'nin başlangıcı, m"},
    spelling{message::answer_x_wm, "length of w, m", "w'nin uzunluğu, m"},
    spelling{message::answer_e, "E, GPa", "E, GPa"},
    spelling{message::answer_i, "I, m^4", "I, m^4"},
    spelling{message::answer_x_b, "x_b, m", "x_b, m"},
    spelling{message::answer_pause, "pause value", "bekleme değeri"},
    spelling{message::comma_read_as,
             "{1} is read as {2}: a comma ends a value, it is no decimal mark",
             "{1} şöyle okunur: {2}: virgül bir değeri bitirir, ondalık işareti değildir"},
    spelling{message::comma_keeps_previous,
             "{1} keeps the previous case's value: a comma ends a value, it is no decimal mark",
             "{1} önceki durumun değerini korur: virgül bir değeri bitirir, ondalık işareti "
             "değildir"},
    spelling{message::input_cut_short, "the input ends here, the case is cut short",
             "girdi burada bitiyor, durum yarım kalıyor"},
    spelling{message::input_cut_short_cr,
             "the input ends here, the case is cut short (its lines end in CR alone, which "
             "makes them one line: the values after the first were ignored as text after it)",
             "girdi burada bitiyor, durum yarım kalıyor (satırları yalnız CR ile bitiyor, bu da "
             "onları tek satır yapıyor: ilk değerden sonrakiler onun ardındaki metin sayılıp "
             "yok sayıldı)"},
    spelling{message::not_a_number, "not a number: {1}", "sayı değil: {1}"},
    spelling{message::zero_repeat_count, "zero repeat count: {1}", "sıfır yineleme sayısı: {1}"},
    spelling{message::repeat_count_over, "repeat count over {1}: {2}",
             "yineleme sayısı {1} üstünde: {2}"},
    spelling{message::not_positive_finite, "{1} is not a positive finite number",
             "{1} pozitif sonlu bir sayı değil"},
    spelling{message::not_finite_load, "{1} is not a finite load", "{1} sonlu bir yük değil"},
    spelling{message::not_finite_position, "{1} is not a finite position",
             "{1} sonlu bir konum değil"},
    spelling{message::outside_span, "{1} lies outside the span {2}",
             "{1} açıklığın dışında kalıyor: {2}"},
    spelling{message::not_finite_length, "{1} is not a finite length",
             "{1} sonlu bir uzunluk değil"},
    spelling{message::negative_length, "{1} is a negative length", "{1} negatif bir uzunluk"},
    spelling{message::load_past_span, "the load ends at {1}, past the span {2}",
             "yayılı yük {1} noktasında, açıklığın ötesinde bitiyor: {2}"},
    spelling{message::stiffness_beyond_double,
             "E·I of E = {1} GPa and I = {2} m^4 is beyond the range of a double",
             "E = {1} GPa ve I = {2} m^4 için E·I bir double'ın aralığını aşıyor"},
    spelling{message::outside_beam, "{1} lies outside the beam [0, {2}]",
             "{1} kirişin dışında kalıyor: [0, {2}]"},
    spelling{message::support_number, "support {1}", "mesnet {1}"},
    spelling{message::load_number, "load {1}", "yük {1}"},
    spelling{message::to_not_past_from, "to = {1} is not past from = {2}",
             "to = {1}, from = {2} değerini geçmiyor"},
    spelling{message::value_not_finite, "its value is not a finite number",
             "değeri sonlu bir sayı değil"},
    spelling{message::no_support, "no support holds the beam", "kirişi tutan bir mesnet yok"},
    spelling{message::supports_at_one_x, "supports {1} and {2} stand at one x = {3}",
             "mesnet {1} ve mesnet {2} aynı yerde: x = {3}"},
    spelling{message::single_support_turns,
             "a single {1} at x = {2} cannot hold the beam: it turns about it; add a support or "
             "fix this one",
             "x = {2} noktasındaki tek {1} kirişi tutamaz: kiriş onun çevresinde döner; bir "
             "mesnet ekleyin ya da bunu ankastre yapın"},
    spelling{message::kind_pin, "pin", "sabit mafsal"},
    spelling{message::kind_roller, "roller", "kayıcı mafsal"},
    spelling{message::kind_spring, "spring", "yay"},
    spelling{message::not_finite_number, "{1} is not a finite number", "{1} sonlu bir sayı değil"},
    spelling{message::settlement_on_spring,
             "a spring takes no settlement: it sinks under its own force",
             "yay mesnede çökme verilmez: kendi kuvvetiyle çöker"},
    spelling{message::stiffness_beside_beam,
             "{1} is beyond what double precision solves beside the beam's EI: {2} must lie "
             "between 10⁻¹⁵ and 10¹⁵, here {3}",
             "{1} kirişin EI değeri yanında çift duyarlıkla çözülemez: {2} 10⁻¹⁵ ile 10¹⁵ "
             "arasında olmalı, burada {3}"},
    spelling{message::rotation_on_fixed,
             "a fixed support takes no k_rotation: it holds its slope already",
             "ankastre mesnede k_rotation verilmez: eğimini zaten tutar"},
    spelling{message::hinge_number, "hinge {1}", "mafsal {1}"},
    spelling{message::hinge_at_end,
             "x = {1} is an end of the beam; a hinge stands strictly inside it",
             "x = {1} kirişin bir ucu; mafsal kirişin içinde olmalı"},
    spelling{message::hinge_on_fixed,
             "it stands on the fixed support at x = {1}, which holds the slope a hinge frees",
             "x = {1} noktasındaki ankastre mesnedin üstünde; ankastre mesnet mafsalın serbest "
             "bıraktığı eğimi tutar"},
    spelling{message::hinge_on_rotational_spring,
             "it stands on the rotational spring at x = {1}, and which side the spring holds is "
             "not said; move one of them",
             "x = {1} noktasındaki dönme yayının üstünde; yayın hangi yanı tuttuğu belli değil; "
             "birini kaydırın"},
    spelling{message::hinges_at_one_x, "hinges {1} and {2} stand at one x = {3}",
             "mafsal {1} ve mafsal {2} aynı yerde: x = {3}"},
    spelling{message::couple_on_hinge,
             "the couple at x = {1} stands on a hinge, and which side takes it is not said; move "
             "it off the hinge",
             "x = {1} noktasındaki moment bir mafsalın üstünde; hangi yanın aldığı belli değil; "
             "momenti mafsaldan ayırın"},
    spelling{message::segment_number, "segment {1}", "kesit parçası {1}"},
    spelling{message::segments_overlap,
             "segments {1} and {2} overlap on [{3}, {4}]: each stretch of the beam has one E and "
             "one I",
             "kesit parçası {1} ve kesit parçası {2} [{3}, {4}] aralığında çakışıyor: kirişin her "
             "parçasının tek bir E ve tek bir I değeri olur"},
    spelling{message::segment_without_stiffness,
             "it gives neither E nor I; a segment gives one of them or both",
             "ne E ne I veriyor; bir kesit parçası bunlardan birini ya da ikisini verir"},
    spelling{message::stretches_beyond_double,
             "{1}: its E·I = {2} kN·m² is beyond what double precision solves beside {3}, E·I = "
             "{4} kN·m²: the E·I of the beam's stretches must lie within a factor 10¹⁵ of each "
             "other, here {5}",
             "{1}: E·I = {2} kN·m² değeri, {3} E·I = {4} kN·m² değerinin yanında çift "
             "duyarlıkla çözülemez: kirişin parçalarının E·I değerleri birbirinin 10¹⁵ katı "
             "içinde olmalı, burada {5}"},
    spelling{message::beam_own_stiffness, "the beam's own", "kirişin kendi"},
    spelling{message::part_turns_about,
             "the part from {1} to {2} turns about {3}: add a support in it",
             "{1} ile {2} arasındaki parça {3} çevresinde döner: içine bir mesnet ekleyin"},
    spelling{message::part_moves, "the part from {1} to {2} moves freely: add a support in it",
             "{1} ile {2} arasındaki parça serbestçe hareket eder: içine bir mesnet ekleyin"},
    spelling{message::the_hinge_at, "the hinge at {1}", "{1} noktasındaki mafsalın"},
    spelling{message::the_support_at, "the {1} at {2}", "{2} noktasındaki mesnedin ({1})"},
    spelling{message::beam_too_large,
             "the loads and lengths are too large to solve in double precision: the reactions, "
             "slopes or deflections would pass 1e280",
             "yükler ve uzunluklar double duyarlıkta çözülemeyecek kadar büyük: tepkiler, "
             "eğimler ya da çökmeler 1e280'i aşardı"},
    spelling{message::loads_too_large, "the loads are too large to solve in double precision",
             "yükler double duyarlıkta çözülemeyecek kadar büyük"},
    spelling{message::beam_file_too_long, "{1}: more than {2} bytes; a beam file holds at most {2}",
             "{1}: {2} bayttan uzun; bir kiriş dosyası en çok {2} bayt tutar"},
    spelling{message::beam_file_too_deep,
             "{1}:{2}: more than {3} dots outside strings and comments, a key nested deeper "
             "than a beam file needs; a line holds at most {3}",
             "{1}:{2}: dizgiler ve açıklamalar dışında {3} noktadan çok, bir kiriş dosyasının "
             "gerektirdiğinden derin bir anahtar; bir satırda en çok {3} olabilir"},
    spelling{message::not_toml, "not TOML: {1}", "TOML değil: {1}"},
    spelling{message::unknown_key, "unknown key {1} in {2}; expected {3}",
             "bilinmeyen anahtar {1}, yer: {2}; beklenen: {3}"},
    spelling{
        message::takes_quantity,
        R"({1} takes a number in {2} or a string such as "12 {3}" with {4})",
        R"({1} için {2} cinsinden bir sayı ya da "12 {3}" gibi, birimi {4} olan bir dizgi verilmeli)"},
    spelling{message::not_a_finite_number, "{1} = {2} is not a finite number; {3}",
             "{1} = {2} sonlu bir sayı değil; {3}"},
    spelling{message::beyond_double, "{1} = {2}: {3} is beyond the range of a double; {4}",
             "{1} = {2}: {3} bir double'ın aralığını aşıyor; {4}"},
    spelling{message::holds_no_number, "{1} = {2} holds no number; {3}",
             "{1} = {2} bir sayı içermiyor; {3}"},
    spelling{message::not_a_unit, "{1} = {2}: {3} is not a unit it takes; {1} takes {4}",
             "{1} = {2}: {3} bu anahtarın birimlerinden değil; {1} için birimler: {4}"},
    spelling{message::exponent_also_written, "{1} also written {2} or ^{2}",
             "{1} yerine {2} ya da ^{2} de yazılabilir"},
    spelling{message::missing_key, "missing key {1} in {2} ({3})",
             "eksik anahtar {1}, yer: {2} ({3})"},
    spelling{message::empty_table_array,
             "{1} = [] holds no table; it takes tables, each headed [[{1}]]",
             "{1} = [] hiç tablo içermiyor; her biri [[{1}]] başlıklı tablolar verilmeli"},
    spelling{message::takes_tables, "{1} is {2}; it takes tables, each headed [[{1}]]",
             "{1} {2}; her biri [[{1}]] başlıklı tablolar verilmeli"},
    spelling{message::a_string, "a string", "bir dizgi"},
    spelling{message::a_number, "a number", "bir sayı"},
    spelling{message::a_boolean, "a boolean", "bir mantıksal değer"},
    spelling{message::a_table, "a table", "bir tablo"},
    spelling{message::an_array, "an array", "bir dizi"},
    spelling{message::a_date_or_time, "a date or time", "bir tarih ya da saat"},
    spelling{message::no_value, "no value", "değersiz"},
    spelling{message::missing_kind, "missing key kind in {1} ({2})",
             "eksik anahtar kind, yer: {1} ({2})"},
    spelling{message::kind_is_type, "kind is {1}; it takes {2}",
             "kind {1}; verilmesi gereken: {2}"},
    spelling{message::not_a_kind, "kind = {1} is not a kind of {2}; expected {3}",
             "kind = {1} geçerli bir tür değil, yer: {2}; beklenen: {3}"},
    spelling{message::a_support, "a [[support]]", "bir [[support]]"},
    spelling{message::a_load, "a [[load]]", "bir [[load]]"},
    spelling{message::a_named_load, "a {1} [[load]]", "bir {1} [[load]]"},
    spelling{message::a_hinge, "a [[hinge]]", "bir [[hinge]]"},
    spelling{message::a_segment, "a [[segment]]", "bir [[segment]]"},
    spelling{message::a_named_support, "a {1} [[support]]", "bir {1} [[support]]"},
    spelling{message::key_not_on_kind, "{1} takes no {2}; {2} is for kind {3}",
             "{1} içinde {2} olmaz; {2} yalnız şu türler için: {3}"},
    spelling{message::the_beam, "the beam", "kiriş"},
    spelling{message::missing_w, "missing key w in {1} (kN/m, or [start, end])",
             "eksik anahtar w, yer: {1} (kN/m ya da [start, end])"},
    spelling{message::w_count, "w holds {1} values; it takes one, or two as [start, end]",
             "w {1} değer tutuyor; bir değer ya da [start, end] olarak iki değer verilmeli"},
    spelling{message::key_is_type, "{1} is {2}; {3}", "{1} {2}; {3}"},
    spelling{message::takes_a_table, "{1} is {2}; it takes a table headed [{1}]",
             "{1} {2}; [{1}] başlıklı bir tablo verilmeli"},
    spelling{message::takes_a_string, "{1} is {2}; it takes a string",
             "{1} {2}; bir dizgi verilmeli"},
    spelling{message::missing_shape,
             R"(missing key shape in the [section] ("rectangle", "circle", "tube", "box", "I", )"
             R"("T" or a rolled profile such as "IPE 300"))",
             R"(eksik anahtar shape, yer: [section] ("rectangle", "circle", "tube", "box", "I", )"
             R"("T" ya da "IPE 300" gibi bir haddelenmiş profil))"},
    spelling{message::e_given_twice,
             "E and the [section]'s material both give the beam's E; give one of them",
             "kirişin E değerini hem E hem [section] içindeki material veriyor; yalnız birini "
             "verin"},
    spelling{message::i_given_twice, "I and [section] both give the beam's I; give one of them",
             "kirişin I değerini hem I hem [section] veriyor; yalnız birini verin"},
    spelling{message::limits_without_section,
             "[limits] holds the beam to stresses a [section] gives; give the beam a [section] "
             "in place of I",
             "[limits] kirişi bir [section] ile bulunan gerilmelerle sınırlar; kirişe I yerine "
             "bir [section] verin"},
    spelling{message::the_limits, "the [limits]", "[limits]"},
    spelling{message::must_be_positive, "{1} must be positive", "{1} pozitif olmalı"},
    spelling{message::span_over_not_positive,
             R"(deflection = {1}: L/ takes a positive number, as in "L/300")",
             R"(deflection = {1}: L/ ardından pozitif bir sayı verilmeli, örneğin "L/300")"},
    spelling{message::optional_key, "{1} (optional)", "{1} (isteğe bağlı)"},
    spelling{message::section_takes_no, "a {1} section takes no {2}; it takes {3}",
             "{1} kesitinde {2} olmaz; anahtarları: {3}"},
    spelling{message::dimension_not_positive, "{1} of the {2} section must be a positive length",
             "{2} kesitinin {1} değeri pozitif bir uzunluk olmalı"},
    spelling{message::missing_dimension, "missing {1} of the {2} section ({3})",
             "eksik anahtar {1}, yer: {2} kesiti ({3})"},
    spelling{message::tube_wall_too_thick,
             "the tube's wall t must be thinner than half its diameter d",
             "tube kesitinin et kalınlığı t, çapı d'nin yarısından ince olmalı"},
    spelling{message::box_walls_leave_no_hole,
             "the box's walls t leave no hole: 2t must be less than b and h",
             "box kesitinin et kalınlığı t içinde boşluk bırakmıyor: 2t, b ve h değerlerinden "
             "küçük olmalı"},
    spelling{message::web_wider_than_flange, "the {1}'s web tw is wider than its flange b",
             "{1} kesitinin gövdesi tw, başlığı b'den geniş"},
    spelling{message::i_flanges_leave_no_web, "the I's flanges tf leave no web within h",
             "I kesitinin başlıkları tf, h içinde gövdeye yer bırakmıyor"},
    spelling{message::t_flange_leaves_no_web, "the T's flange tf leaves no web within h",
             "T kesitinin başlığı tf, h içinde gövdeye yer bırakmıyor"},
    spelling{message::root_radius_too_large,
             "the I's root radius r is too large to fit between its web and flanges",
             "I kesitinin iç köşe yarıçapı r, gövdesi ile başlıkları arasına sığmayacak kadar "
             "büyük"},
    spelling{message::profile_takes_no,
             "the rolled profile {1} takes no {2}: its dimensions are its table's",
             "haddelenmiş profil {1} için {2} verilmez: boyutları kendi tablosundandır"},
    spelling{message::no_such_shape,
             R"(shape = "{1}" is no shape or rolled profile; the nearest are {2})",
             R"(shape = "{1}" bir kesit biçimi ya da haddelenmiş profil değil; en yakınları: {2})"},
    spelling{message::no_such_material,
             R"(material = "{1}" is no material known here; the nearest are {2})",
             R"(material = "{1}" burada bilinen bir malzeme değil; en yakınları: {2})"},
    spelling{message::or_word, " or ", " ya da "},
};

// Evaluated by the static_assert below when the program is compiled. It returns true when each row
// k carries the enumerator whose value is k, and the table has one row for each value from 0
// through or_word. If a row were left out in the middle, the next row's id would be one more than
// its index, and the loop would return false at that row.
constexpr bool in_order() {
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // Converting the id to size_t gives its position in the enumeration. Two neighbouring rows
    // swapped fail here at the first of them: row 4 holding takes_language, whose value is 5,
    // gives 5 != 4.
    if (static_cast<std::size_t>(texts[k].id) != k) {
      return false;
    }
  }
  // The loop cannot notice enumerators that have no row after the table's last row, so the row
  // count must also equal or_word's value plus one. This check counts or_word as the last
  // enumerator.
  return texts.size() == static_cast<std::size_t>(message::or_word) + 1;
}
// A mismatch stops compilation here. say relies on this, since it indexes the table by enumerator
// value with no check at run time.
static_assert(in_order(), "each message has its place in the table, in the order of the enum");

// The one piece of state say reads, shared by every caller in the process. It is English from
// start-up and changed only by set_message_language. say reads it on every call, so a message
// takes the language in force when it is formatted, not when its enumerator was chosen.
language message_language = language::english;

}  // namespace

// Affects only texts formatted after the call; strings that say returned earlier keep the language
// they were made in. In say only language::turkish selects the Turkish column; the other value
// gives English.
void set_message_language(language lang) {
  message_language = lang;
}

// Copies the chosen text byte by byte into a new string, replacing each {N} whose N is a single
// digit from 1 to 9 by the Nth argument. For example, in English say(message::outside_beam, {"x_b
// = 12", "10"}) turns "{1} lies outside the beam [0, {2}]" into "x_b = 12 lies outside the beam
// [0, 10]". The brackets, like everything that is not a placeholder, are copied unchanged.
std::string say(message id, std::initializer_list<std::string_view> arguments) {
  // Indexes by the enumerator's numeric value and relies on the row order that in_order checks;
  // the row's own id is not consulted here.
  const spelling& s = texts[static_cast<std::size_t>(id)];
  // Read anew on each call, so a change made by set_message_language takes effect with the next
  // message formatted.
  const std::string_view text = message_language == language::turkish ? s.turkish : s.english;
  std::string out;
  // at is the index of the byte being examined. A placeholder moves it three bytes in all: two
  // inside the branch below and one by the loop's increment.
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The digit is taken only when at least two bytes follow, which keeps text[at + 2] inside the
    // text. Near the end digit is '\0', which fails the range test, and the && stops before
    // text[at + 2] is read. For example, a '{' among the last two bytes is copied as it stands.
    const char digit = at + 2 < text.size() ? text[at + 1] : '\0';
    // Only a brace, one digit from 1 to 9 and a closing brace make a placeholder. "{0}", "{a}" and
    // "{12}" are not placeholders; for "{12}" the third byte is '2', not '}', so the '{' is copied
    // and scanning goes on at the '1'. In empty_table_array, "[[{1}]]" keeps its square brackets
    // and only {1} is replaced.
    if (text[at] == '{' && digit >= '1' && digit <= '9' && text[at + 2] == '}') {
      // Placeholders count from 1, so {1} selects the argument at index 0.
      const auto index = static_cast<std::size_t>(digit - '1');
      // A placeholder beyond the arguments given is dropped and leaves nothing.
      // say(message::see_help) with no arguments gives " (see --help)". Arguments that no
      // placeholder names are ignored.
      if (index < arguments.size()) {
        // initializer_list iterators are pointers to its elements, so adding the index reaches the
        // Nth argument directly. The argument is appended as it is: braces inside it are not read
        // again as placeholders, because scanning continues in the text, not in out.
        out += *(arguments.begin() + index);
      }
      // Moves at onto the closing brace; the loop's ++at then steps past it, so the three bytes of
      // "{1}" are consumed together.
      at += 2;
      continue;
    }
    // Copying single bytes is enough for UTF-8 text such as "ü", "θ" or "10¹⁵". In UTF-8 a byte of
    // a multi-byte character never has an ASCII value, so such a byte can never be taken for '{',
    // a digit or '}', and every character passes through whole.
    out += text[at];
  }
  return out;
}

}  // namespace kiris::diagram
