#pragma once
// The PCB worksheet viewer of a year screen package: compiled into every
// package from 2009, it draws with the worksheets of the package that holds
// it (its exports and resources), whoever calls it.

#include "Payroll.MY.STD.Worksheet.h"

class TSTD2009_Util {
public:
    // The form showing the worksheet of the document in the language (0
    // English, 1 Malay) with the title, owned by no one: the caller hosts it.
    // nullptr when this package has no worksheet for the method; raises as
    // TSTDWorksheet::Page does.
    static TfmSTDWorksheet* NewSTDForm(const QString& title, TSTD2009 method, const IXMLStdTypePtr& stdInfo, int language);
    // The package's own worksheets.
    static const TSTDWorksheetModule& Module();
};
