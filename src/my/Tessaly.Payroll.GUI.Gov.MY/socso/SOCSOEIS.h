#pragma once
// The joint SOCSO and EIS return of a month, as it travels from the data form
// to the agency's writer: the employer's numbers and one detail per employee
// with the wages and both contributions.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Currency.h"
#include "Export.Document.h"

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
    QString Passport;
    Currency RemunerationEIS;   // wages subject to EIS
    Currency RemunerationSOCSO; // wages subject to SOCSO
    QString SOCSONo;
};

// What the SOCSO needs of an employee that the detail lacks: an identity (card or passport).
QStringList ExportLacks(const TSOCSOEIS_Detail& d);
// The refusal of a header without the employer's SOCSO number.
QString ExportRefusal(const TSOCSOEIS_Header& h);

// The document: the header and the employees in the order appended.
class TSOCSOEIS final : public TContribDocument<TSOCSOEIS_Header, TSOCSOEIS_Detail> {};

// The base of the joint return's writers and its class reference.
using TExport_SOCSOEIS = TContribExport<TSOCSOEIS>;
using TExport_SOCSOEISClass = TExport_SOCSOEIS::TClass;

template <class T>
constexpr TExport_SOCSOEISClass ExportSOCSOEISClassOf()
{
    return TExport_SOCSOEIS::ClassOf<T>();
}

// The package's writer classes by key ("SOCSOEIS_0_SOCSOEIS_0").
class TESSALY_LOCAL TExport_SOCSOEISCatalog final
    : public TContribExportCatalog<TExport_SOCSOEISCatalog, TExport_SOCSOEIS> {
public:
    static constexpr const char* NotFound = "Export SOCSOEIS class (%s) not found";
};

} // namespace SOCSOEIS
