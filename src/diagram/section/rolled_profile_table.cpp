// The profiles' rows, typed from the standard European tables of hot-rolled
// sections: h, b, tw, tf, r (and for the tapering flanges the tip radius
// r2) in mm; A in cm², Iy in cm⁴ and Wy in cm³ as those tables print them,
// rounded to their digits. Every row is checked against the section its
// dimensions make.
#include <array>

#include "section/rolled_profiles.h"

namespace kiris::diagram::section {

namespace {

// series, size, h, b, tw, tf, r, r2, A, Iy, Wy
constexpr auto profiles = std::to_array<rolled_profile>({
    // clang-format off
    // IPE
    {profile_series::ipe, 80, 80, 46, 3.8, 5.2, 5, 0, 7.64, 80.1, 20.0},
    {profile_series::ipe, 100, 100, 55, 4.1, 5.7, 7, 0, 10.3, 171, 34.2},
    {profile_series::ipe, 120, 120, 64, 4.4, 6.3, 7, 0, 13.2, 318, 53.0},
    {profile_series::ipe, 140, 140, 73, 4.7, 6.9, 7, 0, 16.4, 541, 77.3},
    {profile_series::ipe, 160, 160, 82, 5.0, 7.4, 9, 0, 20.1, 869, 109},
    {profile_series::ipe, 180, 180, 91, 5.3, 8.0, 9, 0, 23.9, 1317, 146},
    {profile_series::ipe, 200, 200, 100, 5.6, 8.5, 12, 0, 28.5, 1943, 194},
    {profile_series::ipe, 220, 220, 110, 5.9, 9.2, 12, 0, 33.4, 2772, 252},
    {profile_series::ipe, 240, 240, 120, 6.2, 9.8, 15, 0, 39.1, 3892, 324},
    {profile_series::ipe, 270, 270, 135, 6.6, 10.2, 15, 0, 45.9, 5790, 429},
    {profile_series::ipe, 300, 300, 150, 7.1, 10.7, 15, 0, 53.8, 8356, 557},
    {profile_series::ipe, 330, 330, 160, 7.5, 11.5, 18, 0, 62.6, 11770, 713},
    {profile_series::ipe, 360, 360, 170, 8.0, 12.7, 18, 0, 72.7, 16270, 904},
    {profile_series::ipe, 400, 400, 180, 8.6, 13.5, 21, 0, 84.5, 23130, 1160},
    {profile_series::ipe, 450, 450, 190, 9.4, 14.6, 21, 0, 98.8, 33740, 1500},
    {profile_series::ipe, 500, 500, 200, 10.2, 16.0, 21, 0, 116, 48200, 1930},
    {profile_series::ipe, 550, 550, 210, 11.1, 17.2, 24, 0, 134, 67120, 2440},
    {profile_series::ipe, 600, 600, 220, 12.0, 19.0, 24, 0, 156, 92080, 3070},
    // HEA
    {profile_series::hea, 100, 96, 100, 5, 8, 12, 0, 21.2, 349, 72.8},
    {profile_series::hea, 120, 114, 120, 5, 8, 12, 0, 25.3, 606, 106},
    {profile_series::hea, 140, 133, 140, 5.5, 8.5, 12, 0, 31.4, 1033, 155},
    {profile_series::hea, 160, 152, 160, 6, 9, 15, 0, 38.8, 1673, 220},
    {profile_series::hea, 180, 171, 180, 6, 9.5, 15, 0, 45.3, 2510, 294},
    {profile_series::hea, 200, 190, 200, 6.5, 10, 18, 0, 53.8, 3692, 389},
    {profile_series::hea, 220, 210, 220, 7, 11, 18, 0, 64.3, 5410, 515},
    {profile_series::hea, 240, 230, 240, 7.5, 12, 21, 0, 76.8, 7763, 675},
    {profile_series::hea, 260, 250, 260, 7.5, 12.5, 24, 0, 86.8, 10450, 836},
    {profile_series::hea, 280, 270, 280, 8, 13, 24, 0, 97.3, 13670, 1010},
    {profile_series::hea, 300, 290, 300, 8.5, 14, 27, 0, 112, 18260, 1260},
    {profile_series::hea, 320, 310, 300, 9, 15.5, 27, 0, 124, 22930, 1480},
    {profile_series::hea, 340, 330, 300, 9.5, 16.5, 27, 0, 133, 27690, 1680},
    {profile_series::hea, 360, 350, 300, 10, 17.5, 27, 0, 143, 33090, 1890},
    {profile_series::hea, 400, 390, 300, 11, 19, 27, 0, 159, 45070, 2310},
    {profile_series::hea, 450, 440, 300, 11.5, 21, 27, 0, 178, 63720, 2900},
    {profile_series::hea, 500, 490, 300, 12, 23, 27, 0, 198, 86970, 3550},
    {profile_series::hea, 550, 540, 300, 12.5, 24, 27, 0, 212, 111900, 4150},
    {profile_series::hea, 600, 590, 300, 13, 25, 27, 0, 226, 141200, 4790},
    {profile_series::hea, 650, 640, 300, 13.5, 26, 27, 0, 242, 175200, 5470},
    {profile_series::hea, 700, 690, 300, 14.5, 27, 27, 0, 260, 215300, 6240},
    {profile_series::hea, 800, 790, 300, 15, 28, 30, 0, 286, 303400, 7680},
    {profile_series::hea, 900, 890, 300, 16, 30, 30, 0, 321, 422100, 9480},
    {profile_series::hea, 1000, 990, 300, 16.5, 31, 30, 0, 347, 553800, 11190},
    // HEB
    {profile_series::heb, 100, 100, 100, 6, 10, 12, 0, 26.0, 450, 89.9},
    {profile_series::heb, 120, 120, 120, 6.5, 11, 12, 0, 34.0, 864, 144},
    {profile_series::heb, 140, 140, 140, 7, 12, 12, 0, 43.0, 1509, 216},
    {profile_series::heb, 160, 160, 160, 8, 13, 15, 0, 54.3, 2492, 311},
    {profile_series::heb, 180, 180, 180, 8.5, 14, 15, 0, 65.3, 3831, 426},
    {profile_series::heb, 200, 200, 200, 9, 15, 18, 0, 78.1, 5696, 570},
    {profile_series::heb, 220, 220, 220, 9.5, 16, 18, 0, 91.0, 8091, 736},
    {profile_series::heb, 240, 240, 240, 10, 17, 21, 0, 106, 11260, 938},
    {profile_series::heb, 260, 260, 260, 10, 17.5, 24, 0, 118, 14920, 1150},
    {profile_series::heb, 280, 280, 280, 10.5, 18, 24, 0, 131, 19270, 1380},
    {profile_series::heb, 300, 300, 300, 11, 19, 27, 0, 149, 25170, 1680},
    {profile_series::heb, 320, 320, 300, 11.5, 20.5, 27, 0, 161, 30820, 1930},
    {profile_series::heb, 340, 340, 300, 12, 21.5, 27, 0, 171, 36660, 2160},
    {profile_series::heb, 360, 360, 300, 12.5, 22.5, 27, 0, 181, 43190, 2400},
    {profile_series::heb, 400, 400, 300, 13.5, 24, 27, 0, 198, 57680, 2880},
    {profile_series::heb, 450, 450, 300, 14, 26, 27, 0, 218, 79890, 3550},
    {profile_series::heb, 500, 500, 300, 14.5, 28, 27, 0, 239, 107200, 4290},
    {profile_series::heb, 550, 550, 300, 15, 29, 27, 0, 254, 136700, 4970},
    {profile_series::heb, 600, 600, 300, 15.5, 30, 27, 0, 270, 171000, 5700},
    {profile_series::heb, 650, 650, 300, 16, 31, 27, 0, 286, 210600, 6480},
    {profile_series::heb, 700, 700, 300, 17, 32, 27, 0, 306, 256900, 7340},
    {profile_series::heb, 800, 800, 300, 17.5, 33, 30, 0, 334, 359100, 8980},
    {profile_series::heb, 900, 900, 300, 18.5, 35, 30, 0, 371, 494100, 10980},
    {profile_series::heb, 1000, 1000, 300, 19, 36, 30, 0, 400, 644700, 12890},
    // NPI
    {profile_series::npi, 80, 80, 42, 3.9, 5.9, 3.9, 2.3, 7.57, 77.8, 19.5},
    {profile_series::npi, 100, 100, 50, 4.5, 6.8, 4.5, 2.7, 10.6, 171, 34.2},
    {profile_series::npi, 120, 120, 58, 5.1, 7.7, 5.1, 3.1, 14.2, 328, 54.7},
    {profile_series::npi, 140, 140, 66, 5.7, 8.6, 5.7, 3.4, 18.2, 573, 81.9},
    {profile_series::npi, 160, 160, 74, 6.3, 9.5, 6.3, 3.8, 22.8, 935, 117},
    {profile_series::npi, 180, 180, 82, 6.9, 10.4, 6.9, 4.1, 27.9, 1450, 161},
    {profile_series::npi, 200, 200, 90, 7.5, 11.3, 7.5, 4.5, 33.4, 2140, 214},
    {profile_series::npi, 220, 220, 98, 8.1, 12.2, 8.1, 4.9, 39.5, 3060, 278},
    {profile_series::npi, 240, 240, 106, 8.7, 13.1, 8.7, 5.2, 46.1, 4250, 354},
    {profile_series::npi, 260, 260, 113, 9.4, 14.1, 9.4, 5.6, 53.3, 5740, 442},
    {profile_series::npi, 280, 280, 119, 10.1, 15.2, 10.1, 6.1, 61.0, 7590, 542},
    {profile_series::npi, 300, 300, 125, 10.8, 16.2, 10.8, 6.5, 69.0, 9800, 653},
    {profile_series::npi, 320, 320, 131, 11.5, 17.3, 11.5, 6.9, 77.7, 12510, 782},
    {profile_series::npi, 340, 340, 137, 12.2, 18.3, 12.2, 7.3, 86.7, 15700, 923},
    {profile_series::npi, 360, 360, 143, 13.0, 19.5, 13.0, 7.8, 97.0, 19610, 1090},
    {profile_series::npi, 380, 380, 149, 13.7, 20.5, 13.7, 8.2, 107, 24010, 1260},
    {profile_series::npi, 400, 400, 155, 14.4, 21.6, 14.4, 8.6, 118, 29210, 1460},
    {profile_series::npi, 425, 425, 163, 15.3, 23.0, 15.3, 9.2, 132, 36970, 1740},
    {profile_series::npi, 450, 450, 170, 16.2, 24.3, 16.2, 9.7, 147, 45850, 2040},
    {profile_series::npi, 475, 475, 178, 17.1, 25.6, 17.1, 10.3, 163, 56480, 2380},
    {profile_series::npi, 500, 500, 185, 18.0, 27.0, 18.0, 10.8, 179, 68740, 2750},
    {profile_series::npi, 550, 550, 200, 19.0, 30.0, 19.0, 11.9, 212, 99180, 3610},
    {profile_series::npi, 600, 600, 215, 21.6, 32.4, 21.6, 13.0, 254, 139000, 4630},
    // clang-format on
});

}  // namespace

// The span views the constant array above, which has static storage, so it stays valid for the
// program's run. The rows run by series (IPE, HEA, HEB, NPI) and by ascending size within each.
// Every series and size pair occurs once, so a name matches at most one row. This order is the
// order in which profile_named searches and in which names_of_shapes_and_profiles lists the
// profiles for suggestions, where it breaks ties between equally near names.
std::span<const rolled_profile> rolled_profiles() {
  // h, b, tw, tf, r and r2 are in mm, and profile_section scales them by 1e-3. The size in a name
  // need not equal h: HEA 300 has h = 290, so its section is 0.290 m high. Rows outside NPI have
  // r2 = 0, and NPI rows give r equal to tw and a nonzero r2, which only the tapered builder uses.
  // The a_cm2, iy_cm4 and wy_cm3 columns are not read by profile_section.
  return profiles;
}

}  // namespace kiris::diagram::section
