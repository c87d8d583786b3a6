#pragma once
// The states of a country as the holiday service names them in a holiday's
// "states" list: for Malaysia the three-letter codes of its thirteen states
// and three federal territories ("JHR" Johor, "KUL" Kuala Lumpur, ...).
// A holiday whose list is the single entry "All" is kept in every state.

#include <QtCore/QString>
#include <vector>

struct TCountryState {
    QString Code;
    QString Name;
};

class TCountryStates {
public:
    // The states of a two-letter country code, in the table's order (by
    // code); none for a country the table does not hold.
    static std::vector<TCountryState> Of(const QString& country);
};
