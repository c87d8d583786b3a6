#pragma once
// The joint SOCSO and EIS return of a month, as it travels from the data form
// to the agency's writer: the employer's numbers and one detail per employee
// with the wages and both contributions.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Currency.h"
#include "Export.File.h"
#include "Intf.h"

namespace SOCSOEIS {

class TSOCSOEIS_Header {
public:
    QString BRN;
    QString BRN2;     // the registration number in its newer form
    int Month = 0;
    QString SOCSONo;  // the employer's number in the form used from July 2014
    int Year = 0;
};

class TSOCSOEIS_Detail {
public:
    Currency EmployeeEIS;
    Currency EmployeeSOCSO;
    Currency EmployerEIS;
    Currency EmployerSOCSO;
    QString Name;
    QString NewIC;
    Currency RemunerationEIS;   // wages subject to EIS
    Currency RemunerationSOCSO; // wages subject to SOCSO
    QString SOCSONo;
};

class TSOCSOEIS {
public:
    TSOCSOEIS();
    TSOCSOEIS(const TSOCSOEIS&) = delete;
    TSOCSOEIS& operator=(const TSOCSOEIS&) = delete;

    TSOCSOEIS_Header& Header() { return *FHeader; }
    const TSOCSOEIS_Header& Header() const { return *FHeader; }
    int DetailCount() const { return int(FDetails.size()); }
    // 0 <= Index < DetailCount; another index raises EArgumentOutOfRange.
    TSOCSOEIS_Detail& GetDetails(int Index);
    const TSOCSOEIS_Detail& GetDetails(int Index) const;
    TSOCSOEIS_Detail& NewDetail();

private:
    std::unique_ptr<TSOCSOEIS_Header> FHeader;
    std::vector<std::unique_ptr<TSOCSOEIS_Detail>> FDetails;
};

class TExport_SOCSOEIS {
public:
    explicit TExport_SOCSOEIS(const TSOCSOEIS& aSOCSOEIS);
    virtual ~TExport_SOCSOEIS() = default;
    virtual TExportFile Execute() = 0;

protected:
    const TSOCSOEIS& FSOCSOEIS;
};

using TExport_SOCSOEISClass = std::unique_ptr<TExport_SOCSOEIS> (*)(const TSOCSOEIS& aSOCSOEIS);

template <class T>
constexpr TExport_SOCSOEISClass ExportSOCSOEISClassOf()
{
    return &NewExporter<TExport_SOCSOEIS, T, TSOCSOEIS>;
}

class TESSALY_LOCAL TExport_SOCSOEISCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion and register nothing.
    // A key already registered raises EDuplicateKey; the pairs before it stay.
    static void Register(const std::vector<QString>& aIDs, const std::vector<TExport_SOCSOEISClass>& aItems);
    static void Unregister(const std::vector<QString>& aIDs);
    // The class under exactly that key; else "Export SOCSOEIS class (%s) not found".
    static TExport_SOCSOEISClass Get(const QString& aID);
    static const QHash<QString, TExport_SOCSOEISClass>& GetItems();
};

} // namespace SOCSOEIS
