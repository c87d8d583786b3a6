#include "Payroll.MY.STD.Computerised.Rules.h"

namespace {

// The relief codes each version shows on the worksheet, in its order.
constexpr int ReliefCodes_2016[] = { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000, 6300, 6500, 7000, 8000 };
constexpr int ReliefCodes_2017[] = { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 4500, 5500, 6000, 6300, 6500, 7000, 8000, 8500, 9000, 9500 };
constexpr int ReliefCodes_2019[] = { 1000, 1001, 1002, 1500, 2000, 2500, 3000, 4500, 5500, 6000, 6001, 6300, 6500, 8000, 8500, 9000, 9500 };
constexpr int ReliefCodes_2021[] = { 1000, 1001, 1002, 1500, 2000, 2001, 2500, 3000, 3001, 4500, 5000, 5500, 6000, 6001, 6300, 6500, 8000,
    8500, 9000, 9500, 9600 };
constexpr int ReliefCodes_2022[] = { 1000, 1500, 2000, 2001, 2500, 3000, 3001, 4000, 4500, 5000, 5500, 6000, 6001, 6300, 6500, 8000, 8500,
    9000, 9500, 9600, 9700 };
constexpr int ReliefCodes_2023[] = { 1000, 1500, 2000, 2001, 2500, 3000, 3001, 3002, 4000, 4500, 5000, 5500, 6000, 6001, 6002, 6300, 6500,
    8000, 8500, 9000, 9500, 9600, 9700 };
constexpr int ReliefCodes_2024[] = { 1000, 1003, 1500, 2000, 2001, 2500, 3000, 3001, 3002, 3003, 4000, 4500, 5000, 5500, 6000, 6002, 6300,
    6500, 8000, 8500, 9000, 9500, 9600, 9700 };

using LI = TSTDLifeInsurance;
using RCS = TSTDRetiredCivilServant;
using PR = TSTDParentRelief;
using SO = TSTDSetOff;
using AE = TSTDAdditionalEPF;
using AR = TSTDAdditionalReliefs;
using FB = TSTDFlatTaxB;
using FR = TSTDFlatTaxR;

} // namespace

// Life insurance shares the EPF cap, the parents' reliefs are a choice,
// zakat alone is set off.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2016 {
    ReliefCodes_2016, LI::SharesEPFCap, RCS::NotChecked, PR::LargerSide, SO::Zakat, AE::WhenTaxed, AR::ProcessedAgain, FB::Zero, FR::NormalRate
};
// As 2016 with the relief codes of 2017.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2017 {
    ReliefCodes_2017, LI::SharesEPFCap, RCS::NotChecked, PR::LargerSide, SO::Zakat, AE::WhenTaxed, AR::ProcessedAgain, FB::Zero, FR::NormalRate
};
// Life insurance becomes a relief of its own; a retired civil servant's
// life insurance excludes it and EPF.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2019 {
    ReliefCodes_2019, LI::Relief, RCS::Exclusive, PR::LargerSide, SO::Zakat, AE::WhenTaxed, AR::ProcessedAgain, FB::Zero, FR::Zero
};
// The departure levy is set off with zakat.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2020 {
    ReliefCodes_2019, LI::Relief, RCS::Exclusive, PR::LargerSide, SO::ZakatAndLevy, AE::WhenTaxed, AR::ProcessedAgain, FB::Zero, FR::Zero
};
// The flat rates leave "tax.B" out when there is no additional remuneration.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2021 {
    ReliefCodes_2021, LI::Relief, RCS::Exclusive, PR::LargerSide, SO::ZakatAndLevy, AE::WhenTaxed, AR::ProcessedAgain, FB::Unwritten, FR::Zero
};
// The parents' reliefs are allowed as claimed.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2022 {
    ReliefCodes_2022, LI::Relief, RCS::Exclusive, PR::AsClaimed, SO::ZakatAndLevy, AE::WhenTaxed, AR::ProcessedAgain, FB::Unwritten, FR::Zero
};
// EPF on additional remuneration always takes its share of the cap, and
// what is left bounds the voluntary EPF relief; no retired-civil-servant
// check; the additional computation takes the normal reliefs.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2023 {
    ReliefCodes_2023, LI::Relief, RCS::NotChecked, PR::AsClaimed, SO::ZakatAndLevy, AE::Always, AR::AsNormal, FB::Zero, FR::Zero
};
// As 2023 with the relief codes of 2024.
const TSTDComputerisedVersion TSTDComputerisedVersions::V2024 {
    ReliefCodes_2024, LI::Relief, RCS::NotChecked, PR::AsClaimed, SO::ZakatAndLevy, AE::Always, AR::AsNormal, FB::Zero, FR::Zero
};
