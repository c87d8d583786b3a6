#pragma once
// Every tax-item code the Malaysian model knows, over all statute years:
// tax-exempt allowances (TA), benefits in kind (TB), child reliefs (TC) and
// reliefs and deductions (TD, with zakat and the two levies). A year's
// catalogue offers some of them; a stored code must be one of these. The
// lists live in the library, so whoever checks codes against them also has
// the rest of the model loaded (the banks of the country among it).

#include <array>

extern const std::array<const char*, 18> c_TaxAllowances;
extern const std::array<const char*, 11> c_TaxBenefits;
extern const std::array<const char*, 6> c_TaxChildren;
extern const std::array<const char*, 33> c_TaxDeductions;
// The benefits in kind that the EA form sums in one box: every benefit code
// but living accommodation (TB.5500) and share options (TB.6000).
extern const std::array<const char*, 9> c_Tax_BIK;
// The benefits in kind that the EC form sums in one box: every benefit code
// but the leave passage (TB.4000) and share options (TB.6000).
extern const std::array<const char*, 9> c_Tax_EC_BIK;
