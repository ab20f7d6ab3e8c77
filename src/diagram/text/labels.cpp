// Both languages' texts, UTF-8, as the SVG document declares its encoding.
// The Turkish ones follow the words of kiris's questions.
#include "text/labels.h"

namespace kiris::diagram {

namespace {

constexpr labels turkish{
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
};

constexpr labels english{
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
};

}  // namespace

const labels& labels_for(language lang) {
  return lang == language::english ? english : turkish;
}

}  // namespace kiris::diagram
