// Both languages' words, UTF-8, as the documents declare their encoding.
// The Turkish ones follow the words of kiris's questions and of the
// textbooks its students learn from.
#include "text/words.h"

namespace kiris::diagram {

namespace {

// Designated initializers must list fields in page_words' declaration order or the build fails; a
// field left out would be an empty view. The views point at string literals, so they outlive every
// call.
constexpr page_words turkish{
    .load_case = "Yük durumu",
    .shear = "Kesme kuvveti V (kN)",
    .moment = "Eğilme momenti M (kNm)",
    .slope = "Dönme θ (mrad)",
    .deflection = "Sehim y (mm)",
    .reactions = "Mesnet tepkileri",
    .largest = "en büyük",
    .smallest = "en küçük",
    .span = "Kiriş boyu",
    .abscissa = "x (m)",
    .off_beam = "kirişin dışında, işaretlenmedi",
    .no_case = "Çizilecek yük durumu yok",
    .clockwise = "saat yönünde",
    .counter_clockwise = "saat yönünün tersine",
    .document = "Elle çözüm",
    .quantity = "Büyüklük",
    .value = "Değer",
    .unit = "Birim",
    .language_tag = "tr",
    .cross_section = "Kesit",
    .bending_stress = "Normal gerilme σ (MPa)",
    .shear_stress = "Kayma gerilmesi τ (MPa)",
    .checks = "Dayanım ve sehim denetimi",
    .holds = "sağlanıyor",
    .does_not_hold = "sağlanmıyor",
    .hinges = "Mafsallar",
    .left = "sol",
    .right = "sağ",
};

// The same fields as the Turkish table; language_tag "en" becomes the html page's lang.
constexpr page_words english{
    .load_case = "Load case",
    .shear = "Shear force V (kN)",
    .moment = "Bending moment M (kNm)",
    .slope = "Slope θ (mrad)",
    .deflection = "Deflection y (mm)",
    .reactions = "Support reactions",
    .largest = "largest",
    .smallest = "smallest",
    .span = "Span",
    .abscissa = "x (m)",
    .off_beam = "outside the beam, not marked",
    .no_case = "No load case to draw",
    .clockwise = "clockwise",
    .counter_clockwise = "counter-clockwise",
    .document = "Worked solution",
    .quantity = "Quantity",
    .value = "Value",
    .unit = "Unit",
    .language_tag = "en",
    .cross_section = "Cross-section",
    .bending_stress = "Bending stress σ (MPa)",
    .shear_stress = "Shear stress τ (MPa)",
    .checks = "Checks",
    .holds = "holds",
    .does_not_hold = "does not hold",
    .hinges = "Hinges",
    .left = "left",
    .right = "right",
};

}  // namespace

// Any language other than english gets the Turkish table; the reference is to a static table and
// stays valid.
const page_words& words_for(language lang) {
  return lang == language::english ? english : turkish;
}

// Only the sign is read, and the magnitude is written by the caller: −12.5 gives
// counter_clockwise. Zero and NaN fail both comparisons and give an empty view.
std::string_view couple_sense(double moment, const page_words& words) {
  if (moment > 0) {
    return words.clockwise;
  }
  return moment < 0 ? words.counter_clockwise : std::string_view{};
}

}  // namespace kiris::diagram
