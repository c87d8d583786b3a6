// Start-up registration: the banks of the country, in the order pick lists
// show them, with the ones that no longer exist (kept for old records).

#include "Package.h"
#include "Payroll.Bank.h"

namespace {

// Fills the catalog in one chain of calls, and the order of the chain is the order users see. It
// is only roughly alphabetical, by short name or by full name: AGOBMY, for instance, comes after
// BOTKMY. Put a new bank where it should appear rather than at the end.
void FillBanks()
{
    // The arguments are the code, the short name and the full name. Each code is four letters
    // followed by the country letters MY, as in a SWIFT code, and occurs once in the chain. It
    // cannot be worked out from the name, and the conventional and Islamic banks of one group have
    // separate entries, as CIBBMY and CTBBMY do. The optional fourth argument marks a bank that no
    // longer exists; only EOBBMY passes it.
    TBankCatalog::Add("PHBMMY", "Affin Bank", "Affin Bank Berhad")
        .Add("AIBBMY", "Affin Islamic", "Affin Islamic Bank Berhad")
        .Add("RJHIMY", "Al Rajhi Bank", "Al Rajhi Banking & Investment Corporation (Malaysia) Berhad")
        .Add("MFBBMY", "Alliance Bank", "Alliance Bank Malaysia Berhad")
        .Add("ALSRMY", "Alliance Islamic Bank", "Alliance Islamic Bank Berhad")
        .Add("ARBKMY", "AmBank", "AmBank (M) Berhad")
        .Add("AISLMY", "AmBank Islamic", "AmIslamic Bank Berhad")
        .Add("BIMBMY", "Bank Islam", "Bank Islam Malaysia Berhad")
        .Add("BKRMMY", "Bank Rakyat", "Bank Kerjasama Rakyat Malaysia Berhad")
        .Add("BMMBMY", "Bank Muamalat", "Bank Muamalat Malaysia Berhad")
        .Add("BKCHMY", "Bank of China", "Bank of China (Malaysia) Berhad")
        .Add("BOTKMY", "MUFG", "MUFG Bank (Malaysia) Berhad")
        .Add("AGOBMY", "Agrobank", "Bank Pertanian Malaysia Berhad")
        .Add("BSNAMY", "BSN", "Bank Simpanan Nasional Berhad")
        .Add("PCBCMY", "China Construction Bank", "China Construction Bank (Malaysia) Berhad")
        .Add("CIBBMY", "CIMB Bank", "CIMB Bank Berhad")
        .Add("CTBBMY", "CIMB Islamic", "CIMB Islamic Bank Berhad")
        .Add("CITIMY", "Citibank", "Citibank Berhad")
        .Add("DEUTMY", "Deutsche Bank", "Deutsche Bank (Malaysia) Berhad")
        .Add("EOBBMY", "EON Bank", "EON Bank Berhad", true)
        .Add("HLBBMY", "Hong Leong Bank", "Hong Leong Bank Berhad")
        .Add("HLIBMY", "Hong Leong Islamic Bank", "Hong Leong Islamic Bank Berhad")
        .Add("HBMBMY", "HSBC", "HSBC Bank Malaysia Berhad")
        .Add("HMABMY", "HSBC Amanah", "HSBC Amanah Malaysia Berhad")
        .Add("ICBKMY", "ICBC", "Industrial and Commercial Bank of China (Malaysia) Berhad")
        .Add("CHASMY", "JPMorgan", "J.P. Morgan Chase Bank Berhad")
        .Add("KFHOMY", "Kuwait Finance House", "Kuwait Finance House (Malaysia) Berhad")
        .Add("MBBEMY", "Maybank", "Malayan Banking Berhad")
        .Add("MBISMY", "Maybank Islamic", "Maybank Islamic Berhad")
        .Add("AFBQMY", "MBSB Bank", "MBSB Bank Berhad")
        .Add("MSSHMY", "Merchantrade", "Merchantrade Asia Sendirian Berhad")
        .Add("MHCBMY", "Mizuho", "Mizuho Bank (Malaysia) Berhad")
        .Add("OCBCMY", "OCBC Bank", "OCBC Bank (Malaysia) Berhad")
        .Add("OABBMY", "OCBC Al-Amin", "OCBC Al-Amin Bank Berhad")
        .Add("PBBEMY", "Public Bank", "Public Bank Berhad")
        .Add("PIBEMY", "Public Islamic Bank", "Public Islamic Bank Berhad")
        .Add("RHBBMY", "RHB", "RHB Bank Berhad")
        .Add("RHBAMY", "RHB Islamic", "RHB Islamic Bank Berhad")
        .Add("SCBLMY", "Standard Chartered", "Standard Chartered Bank Malaysia Berhad")
        .Add("SCSRMY", "Standard Chartered Saadiq", "Standard Chartered Saadiq Berhad")
        .Add("SMBCMY", "SMBC", "Sumitomo Mitsui Banking Corporation Malaysia Berhad")
        .Add("UOVBMY", "UOB", "United Overseas Bank (Malaysia) Berhad");
}

// Constructing this object while the library loads is what runs FillBanks; no other code here
// calls it. The null second argument means that nothing is undone at unload. The unnamed namespace
// keeps the name kUnit private, so other registration files can use it too.
const TRegistrationUnit kUnit(FillBanks, nullptr);

} // namespace
