#pragma once
// The countries the system knows: ISO 3166-1 two-letter code (what
// HR_EMP.Nationality holds), three-letter code and short name. The list is
// the one Debian's iso-codes package keeps (iso_3166-1.json), built into the
// library when it is compiled, in that file's order (by three-letter code).

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <vector>

struct TCountry {
    QString Code; // "MY"
    QString A3;   // "MYS"
    QString Name; // "Malaysia"
};

class TCountryCatalog {
public:
    // The built-in list, read once.
    static const TCountryCatalog& GetInstance();
    // A list read from the JSON text of iso-codes' ISO 3166-1 file; a text
    // that is not such a list, or a country without its codes or name,
    // raises EConvertError.
    static TCountryCatalog FromJSON(const QByteArray& json);

    const std::vector<TCountry>& ToArray() const { return FCountries; }
    int Count() const { return int(FCountries.size()); }
    // The country of a two-letter code, as stored (upper case).
    bool Get(const QString& code, TCountry& country) const;

private:
    std::vector<TCountry> FCountries;
    QHash<QString, int> FByCode;
};
