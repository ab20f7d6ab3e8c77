// Both languages' sentences of the worked solution, UTF-8, in the words of
// the textbooks each language's students learn from.
#include "writers/worked/worked_words.h"

#include <array>
#include <cstddef>

namespace kiris::diagram {

namespace {

using pair = std::array<std::string_view, 2>;

// Each row pairs a Turkish title with its English one. step_title indexes rows by the numeric
// value of step_kind, so the row order must follow the order of the enumerators: the step whose
// value is 0 gets the sign convention title. A new step kind needs its row at the same position,
// or every later title shifts onto the wrong step.
constexpr std::array<pair, 15> titles{{
    {"İşaret kuralı", "Sign convention"},
    {"Veriler ve eğilme rijitliği EI", "Data and the flexural rigidity EI"},
    {"Serbest cisim diyagramı", "Free body"},
    {"Denge denklemleri ve mesnet tepkileri", "Equilibrium and support reactions"},
    {"Eğilme momenti", "Bending moment"},
    {"Elastik eğri", "Elastic curve"},
    {"Sınır koşulları", "Boundary conditions"},
    {"İntegrasyon sabitleri ve uçlardaki dönme", "Constants of integration and end slopes"},
    {"x_b noktasındaki sehim", "Deflection at x_b"},
    {"En büyük ve en küçük değerler", "Extremes"},
    {"Sonuçlar", "Results"},
    {"Kesit: ağırlık merkezi, atalet momenti ve mukavemet momenti",
     "Section: centroid, second moment of area and section moduli"},
    {"Kritik kesitte gerilmeler", "Stresses at the critical sections"},
    {"Sınır değer kontrolleri", "Limit checks"},
    {"Mafsallardan ayrılmış kiriş", "The beam taken apart at its hinges"},
}};

// Rows are indexed by note_kind, with Turkish first. Both columns of a row must use the same
// places, since one note's args and name fill either language, but their order may differ: the
// Turkish distributed-load sentence puts {2} before {0}. A Turkish suffix such as "m'de" follows a
// place directly, so it attaches to the filled number. A row that begins with "{kind}" has that
// word capitalized by fill.
constexpr std::array<pair, 53> notes{{
    {"Yükler (P, w) aşağı doğru, tekil momentler saat yönünde pozitiftir; eğilme momenti M "
     "kirişi alttan çektiğinde (sarkma) pozitiftir. Elastik eğri EI·v″ = M, v yukarı doğru; "
     "sehim y = −v aşağı doğru mm, dönme θ = v′ mrad olarak verilir.",
     "Loads (P, w) are positive downward, couples positive clockwise; the bending moment M is "
     "positive when sagging. The elastic curve is EI·v″ = M with v upward; the deflection "
     "y = −v is given downward in mm, the slope θ = v′ in mrad."},
    {"{s} mesnedi ({kind}): x = {0} m", "Support {s} ({kind}) at x = {0} m"},
    {"Tekil yük {s} = {0} kN, x = {1} m", "Point load {s} = {0} kN at x = {1} m"},
    {"Tekil moment {s} = {0} kNm, x = {1} m", "Couple {s} = {0} kNm at x = {1} m"},
    {"Yayılı yük {s}: x = {2} m'de {0} kN/m, x = {3} m'de {1} kN/m, arada doğrusal",
     "Distributed load {s}: {0} kN/m at x = {2} m to {1} kN/m at x = {3} m, linear between"},
    {"Bilinmeyen mesnet tepkileri (kuvvetler yukarı, momentler saat yönünde pozitif): {list}",
     "Unknown support reactions (forces upward, moments clockwise positive): {list}"},
    {"Her yayılı yük, alanı kadar bir bileşke kuvvetle ağırlık merkezinde gösterilir:",
     "Each distributed load is replaced by its resultant, its area, acting at its centroid:"},
    {"Kiriş izostatiktir: mesnet tepkileri denge denklemlerinden bulunur.",
     "The beam is statically determinate: the support reactions follow from equilibrium."},
    {"Kiriş {0}. dereceden hiperstatiktir: fazla tepkiler bilinmeyen olarak kalır ve elastik "
     "eğrinin sınır koşullarıyla birlikte bulunur.",
     "The beam is statically indeterminate to degree {0}: the redundant reactions stay unknown "
     "and are found together with the boundary conditions of the elastic curve."},
    {"Parantez ⟨x − a⟩ⁿ, x < a iken sıfır, x ≥ a iken (x − a)ⁿ değerini alır; ⟨x − a⟩⁰ = 1 "
     "(x ≥ a). Her terim, yükün ya da tepkinin solundaki kesitte sıfırdır.",
     "The bracket ⟨x − a⟩ⁿ is zero while x < a and (x − a)ⁿ for x ≥ a; ⟨x − a⟩⁰ = 1 (x ≥ a). "
     "Each term is zero left of its load or reaction."},
    {"EI·v″ = M(x) terim terim integre edilir, ∫⟨x − a⟩ⁿ/n! dx = ⟨x − a⟩ⁿ⁺¹/(n + 1)!:",
     "EI·v″ = M(x) is integrated term by term, ∫⟨x − a⟩ⁿ/n! dx = ⟨x − a⟩ⁿ⁺¹/(n + 1)!:"},
    {"Her mesnette v = 0, ankastre mesnette ayrıca θ = 0:",
     "v = 0 at every support, and θ = 0 at a fixed support:"},
    {"Denge denklemleri ve sınır koşulları birlikte doğrusal denklem sistemini verir:",
     "Equilibrium and the boundary conditions together give the linear system:"},
    {"kiris'in c değeri budur: sol mesnetteki dönme, mrad.",
     "This is kiris's c: the slope at the left support, in mrad."},
    {"kiris'in y değeri budur.", "This is kiris's y."},
    {"x_b, {list} noktasının solundadır: bu noktanın parantezi sıfırdır.",
     "x_b lies left of {list}: the bracket of that point is zero."},
    {"x_b, {list} noktalarının solundadır: bu noktaların parantezleri sıfırdır.",
     "x_b lies left of {list}: the brackets of those points are zero."},
    {"x_b = {0} m kirişin dışındadır; orada sehim verilmez.",
     "x_b = {0} m lies outside the beam; no deflection is given there."},
    {"V = 0, x = {0} m'de ({2} m ≤ x ≤ {3} m aralığında): {kind} M = {1} kNm",
     "V = 0 at x = {0} m (in the segment {2} m ≤ x ≤ {3} m): {kind} M = {1} kNm"},
    {"{kind} M = {1} kNm, x = {0} m'de (bir mesnet, yük noktası ya da uç)",
     "{kind} M = {1} kNm at x = {0} m (a support, a load point or an end)"},
    {"θ = 0, x = {0} m'de ({2} m ≤ x ≤ {3} m aralığında): en büyük sehim y = {1} mm",
     "θ = 0 at x = {0} m (in the segment {2} m ≤ x ≤ {3} m): largest deflection y = {1} mm"},
    {"En büyük sehim y = {1} mm, x = {0} m'de", "Largest deflection y = {1} mm at x = {0} m"},
    {"Yayılı yük {s}: x = {1} m ile x = {2} m arasında düzgün {0} kN/m",
     "Distributed load {s}: uniform {0} kN/m from x = {1} m to x = {2} m"},
    {"Tek bilinmeyenli denklem o bilinmeyeni verir; diğer her denklem bir bilinmeyene göre "
     "çözülür ve bu bilinmeyen kalan denklemlerde yerine konur:",
     "An equation of one unknown gives it; each other equation is solved for one unknown, "
     "which is put into the equations left:"},
    {"Sistemin çözümü, son bulunan bilinmeyenden geriye doğru:",
     "The system's solution, from the unknown found last back:"},
    {"Tabloda y_i parçanın ağırlık merkezinin alt kenardan yüksekliği, d_i = y_i − ȳ, I_i "
     "parçanın kendi ağırlık eksenine göre atalet momentidir (boşluklar negatif alanla):",
     "In the table y_i is a part's centroid above the bottom edge, d_i = y_i − ȳ, I_i its "
     "second moment about its own centroidal axis (holes with a negative area):"},
    {"Dikdörtgen parçalar, b genişlik ve h yükseklik: A = b·h, I = b·h³/12 (boşluk eksi "
     "işaretle):",
     "Rectangular parts, b wide and h high: A = b·h, I = b·h³/12 (a hole with a minus sign):"},
    {"Dairesel parçalar, d çap: A = π·d²/4, I = π·d⁴/64 (boşluk eksi işaretle):",
     "Circular parts of diameter d: A = π·d²/4, I = π·d⁴/64 (a hole with a minus sign):"},
    {"Köşe dolguları, her parçada {0} tane: r × r karesinden r yarıçaplı çeyrek daire çıkarılır; "
     "bir dolgunun alanı (1 − π/4)·r², ağırlık merkezinin başlık yüzüne uzaklığı "
     "e = (10 − 3π)/(12 − 3π)·r, başlık yüzüne göre atalet momenti (1 − 5π/16)·r⁴:",
     "Root fillets, {0} in each part: the square r × r less its quarter circle of radius r; one "
     "fillet's area is (1 − π/4)·r², its centroid e = (10 − 3π)/(12 − 3π)·r from the flange's "
     "face, its second moment about that face (1 − 5π/16)·r⁴:"},
    {"Eğimli başlıklar, köşe dolguları ve uç yuvarlatmaları formülle değil, sınırlarından "
     "integralle hesaplanır; değerleri tablodadır.",
     "The tapering flanges, their fillets and their rounded tips have no formula of their own: "
     "they are integrated over their outlines, and the table gives their values."},
    {"M diyagramından kritik kesit x = {0} m, M = {1} kNm; en büyük |σ| alt liftedir:",
     "From the M diagram the critical section is at x = {0} m, M = {1} kNm; the largest |σ| "
     "is at the bottom fibre:"},
    {"M diyagramından kritik kesit x = {0} m, M = {1} kNm; en büyük |σ| üst liftedir:",
     "From the M diagram the critical section is at x = {0} m, M = {1} kNm; the largest |σ| "
     "is at the top fibre:"},
    {"V diyagramından en büyük |V|, x = {0} m'de V = {1} kN; τ tarafsız eksende en büyüktür:",
     "From the V diagram the largest |V| is V = {1} kN at x = {0} m; τ is largest at the "
     "neutral axis:"},
    {"x = {1} m'de {0} ≤ 1: sağlanır.", "{0} ≤ 1 at x = {1} m: the check holds."},
    {"x = {1} m'de {0} > 1: sağlanmaz.", "{0} > 1 at x = {1} m: the check does not hold."},
    {"x = {0} m'de mafsal: orada M = 0'dır, EI·θ orada {1} kadar sıçrar",
     "Hinge at x = {0} m: M = 0 there, and EI·θ jumps there by {1}"},
    {"{s} mesnedi bir yay üzerindedir: {0} = {1} kN/m",
     "Support {s} stands on a spring: {0} = {1} kN/m"},
    {"{s} mesnedini bir dönme yayı tutar: {0} = {1} kNm/rad",
     "Support {s} is held against turning by a rotational spring: {0} = {1} kNm/rad"},
    {"{s} mesnedi {0} = {1} m çökmüştür (aşağı doğru)",
     "Support {s} has settled by {0} = {1} m, downward"},
    {"Mafsallar kirişi izostatik kılar: denge denklemleri ve her mafsalda M = 0 mesnet "
     "tepkilerini verir; bunlar aşağıda sınır koşullarıyla birlikte bir sistem olarak çözülür.",
     "The beam is statically determinate with its hinges: equilibrium and M = 0 at each hinge "
     "give the support reactions, solved below in one system with the boundary conditions."},
    {"Her mafsalda eğilme momenti sıfırdır; M, mafsalın solundaki terimlerle yazılır:",
     "The bending moment is zero at each hinge; M is written from the terms left of it:"},
    {"Mafsalda EI·θ bir Δ kadar sıçrar: bu, EI·θ(x)'e Δ·⟨x − a⟩⁰, EI·v(x)'e Δ·⟨x − a⟩¹ "
     "terimini ekler; Δ bilinmeyenlerle birlikte bulunur.",
     "At a hinge EI·θ jumps by Δ: it adds Δ·⟨x − a⟩⁰ to EI·θ(x) and Δ·⟨x − a⟩¹ to EI·v(x); "
     "Δ is found with the unknowns."},
    {"{s} yaylı mesnedinde v = 0 yerine v = −{0}/{1}:",
     "At the spring support {s}, v = −{0}/{1} instead of v = 0:"},
    {"Çöken {s} mesnedinde v = 0 yerine v = −{0}:",
     "At the settled support {s}, v = −{0} instead of v = 0:"},
    {"{s} mesnedindeki dönme yayında θ = {0}/{1}:",
     "At the rotational spring of support {s}, θ = {0}/{1}:"},
    {"Kiriş mafsallarından parçalara ayrılır; her mafsal bir H kuvveti iletir. İki bilinmeyenli "
     "parça, asılı parça, önce çözülür: H onu mafsalda yukarı doğru tutar ve onu taşıyan parçaya "
     "aşağı doğru bir yük olarak geçer:",
     "Taken apart at its hinges, the beam is a chain of parts; each hinge passes a force H. A part "
     "of two unknowns, the suspended one, is solved first: H holds it up at the hinge, and bears "
     "down as a load on the part that carries it:"},
    {"x = {0} m ile x = {1} m arasındaki parça:", "The part from x = {0} m to x = {1} m:"},
    {"x = {0} m ile x = {1} m arasında kirişin kendi E ve I değeri yerine E = {2} GPa, I = {3} m⁴ "
     "geçerlidir",
     "From x = {0} m to x = {1} m the beam has E = {2} GPa and I = {3} m⁴ in place of its own"},
    {"Bir parçada eğrilik κ = M/EI'dir; kirişin kendi EI₀ değeriyle çarpılınca EI₀·κ = f·M "
     "olur, f = EI₀/EI parçanın katsayısıdır, parçaların dışında f = 1:",
     "Over a segment the curvature is κ = M/EI; times the beam's own EI₀ it is EI₀·κ = f·M, "
     "with the segment's factor f = EI₀/EI, and f = 1 outside the segments:"},
    {"EI₀·κ(x) = f(x)·M(x): M'nin her terimi, parantezinin başladığı yerdeki f ile çarpılır. f'nin "
     "değiştiği bir x = p noktasında M'nin p'nin solundaki terimleri, değişim ile çarpılıp p "
     "etrafında yazılarak bir kez daha eklenir: x ≥ p için c·⟨x − a⟩ⁿ/n! = "
     "Σₖ c·(p − a)ⁿ⁻ᵏ/(n − k)!·⟨x − p⟩ᵏ/k!.",
     "EI₀·κ(x) = f(x)·M(x): each term of M is taken times f where its bracket starts. Where f "
     "changes, at x = p, the terms of M left of p are added once more, times the change and "
     "written about p: for x ≥ p, c·⟨x − a⟩ⁿ/n! = Σₖ c·(p − a)ⁿ⁻ᵏ/(n − k)!·⟨x − p⟩ᵏ/k!."},
    {"x = {0} m'de f, {1} değerinden {2} değerine geçer: M'nin bu noktanın solundaki terimleri "
     "{0} etrafında yazılıp {2} − {1} = {3} ile çarpılarak bir kez daha eklenir.",
     "At x = {0} m f changes from {1} to {2}: the terms of M left of it are added again, "
     "written about {0} and times {2} − {1} = {3}."},
    {"EI₀·v″ = EI₀·κ(x) terim terim integre edilir, ∫⟨x − a⟩ⁿ/n! dx = ⟨x − a⟩ⁿ⁺¹/(n + 1)!:",
     "EI₀·v″ = EI₀·κ(x) is integrated term by term, ∫⟨x − a⟩ⁿ/n! dx = ⟨x − a⟩ⁿ⁺¹/(n + 1)!:"},
    {"Mafsalda EI₀·θ bir Δ kadar sıçrar: bu, EI₀·θ(x)'e Δ·⟨x − a⟩⁰, EI₀·v(x)'e Δ·⟨x − a⟩¹ "
     "terimini ekler; Δ bilinmeyenlerle birlikte bulunur.",
     "At a hinge EI₀·θ jumps by Δ: it adds Δ·⟨x − a⟩⁰ to EI₀·θ(x) and Δ·⟨x − a⟩¹ to EI₀·v(x); "
     "Δ is found with the unknowns."},
}};

// Rows are indexed by support_kind and give the words for the {kind} place of a support note. For
// example, "{s} mesnedi ({kind})" with a roller support gives "kayıcı mesnet". That place never
// starts a sentence, so these words stay lowercase.
constexpr std::array<pair, 4> supports{{
    {"sabit mafsal", "pin"},
    {"kayıcı mesnet", "roller"},
    {"ankastre", "fixed"},
    {"yaylı mesnet", "spring"},
}};

// Rows are indexed by result_kind and name the results shown for a case. The largest and the
// smallest bending moment are separate rows, so a result kind must point at the one it reports.
constexpr std::array<pair, 12> results{{
    {"Mesnet tepkisi", "Support reaction"},
    {"Mesnet momenti", "Support moment"},
    {"Soldaki dönme θ(0)", "Slope at the left θ(0)"},
    {"Sağdaki dönme θ(L)", "Slope at the right θ(L)"},
    {"x_b noktasındaki sehim y", "Deflection at x_b, y"},
    {"En büyük sehim |y|", "Largest deflection |y|"},
    {"En büyük eğilme momenti M", "Largest bending moment M"},
    {"En küçük eğilme momenti M", "Smallest bending moment M"},
    {"En büyük kesme kuvveti |V|", "Largest shear force |V|"},
    {"Mafsaldaki sehim y", "Deflection at the hinge, y"},
    {"Mafsalın solunda dönme θ", "Slope left of the hinge θ"},
    {"Mafsalın sağında dönme θ", "Slope right of the hinge θ"},
}};

// Rows are indexed by section::part_kind. The names are lowercase because they stand in a table of
// parts under the equally lowercase table_part_heading.
constexpr std::array<pair, 13> parts{{
    {"dikdörtgen", "rectangle"},
    {"daire", "disc"},
    {"dış dikdörtgen", "outer rectangle"},
    {"dış daire", "outer disc"},
    {"boşluk", "hole"},
    {"başlık", "flange"},
    {"üst başlık", "top flange"},
    {"alt başlık", "bottom flange"},
    {"gövde", "web"},
    {"üst köşe dolguları", "top root fillets"},
    {"alt köşe dolguları", "bottom root fillets"},
    {"üst başlık uçları", "top flange tips"},
    {"alt başlık uçları", "bottom flange tips"},
}};

// Every row is stored as {Turkish, English}, so English picks column 1 and every other language
// falls back to the Turkish column 0.
std::size_t column(language lang) {
  return lang == language::english ? 1 : 0;
}

}  // namespace

// Returns a view into a constexpr array, so the text lives for the whole program and is never
// copied. The kind's value must be below the array's size, because std::array's operator[] does
// not check it.
std::string_view step_title(language lang, step_kind kind) {
  return titles[static_cast<std::size_t>(kind)][column(lang)];
}

std::string_view note_text(language lang, const note& n) {
  return notes[static_cast<std::size_t>(n.kind)][column(lang)];
}

// Gives the name of a support kind in the chosen language; fill uses it for the {kind} place of a
// support note.
std::string_view support_words(language lang, support_kind kind) {
  return supports[static_cast<std::size_t>(kind)][column(lang)];
}

// A section part's name, by the same row-and-column lookup as the other tables.
std::string_view part_name(language lang, section::part_kind kind) {
  return parts[static_cast<std::size_t>(kind)][column(lang)];
}

std::string_view table_part_heading(language lang) {
  // The table's heading follows the same language rule as column(), with the Turkish word for any
  // language other than English.
  return lang == language::english ? "part" : "parça";
}

// A result's row name, in the chosen language.
std::string_view result_name(language lang, result_kind kind) {
  return results[static_cast<std::size_t>(kind)][column(lang)];
}

}  // namespace kiris::diagram
