/*
 * Filters a constant table by country code and returns the matching rows as newly built string
 * pairs.
 */
#include "Country.State.h"

namespace {
struct TCountryStateRow {
    const char* Country;
    const char* Code;
    const char* Name;
};

// Keep each country's rows sorted by Code, because Of returns them in table order and does no
// sorting.
constexpr TCountryStateRow kCountryStates[] = {
    { "MY", "JHR", "Johor" },
    { "MY", "KDH", "Kedah" },
    { "MY", "KTN", "Kelantan" },
    { "MY", "KUL", "W.P. Kuala Lumpur" },
    { "MY", "LBN", "W.P. Labuan" },
    { "MY", "MLK", "Melaka" },
    { "MY", "NSN", "Negeri Sembilan" },
    { "MY", "PHG", "Pahang" },
    { "MY", "PJY", "W.P. Putrajaya" },
    { "MY", "PLS", "Perlis" },
    { "MY", "PNG", "Pulau Pinang" },
    { "MY", "PRK", "Perak" },
    { "MY", "SBH", "Sabah" },
    { "MY", "SGR", "Selangor" },
    { "MY", "SWK", "Sarawak" },
    { "MY", "TRG", "Terengganu" },
};
} // namespace

std::vector<TCountryState> TCountryStates::Of(const QString& country)
{
    std::vector<TCountryState> states;
    // Every row is compared without regard to case, so "my" gives the same sixteen states as "MY".
    for (const auto& r : kCountryStates)
        if (country.compare(QLatin1String(r.Country), Qt::CaseInsensitive) == 0)
            states.push_back({ QLatin1String(r.Code), QLatin1String(r.Name) });
    return states;
}
