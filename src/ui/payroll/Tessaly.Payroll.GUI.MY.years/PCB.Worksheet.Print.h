#pragma once
// The PCB worksheets of one employee's pay sheet, as its "Print.PCB" shows
// them: the sheet's payroll has its zakat and PCB computed again by its pay
// year's rules, the stored PCB is held against the result (a difference asks
// the user whether to go on), and the worksheet of the pay year is docked as
// a new page of the sheet, drawn by the year package that serves the sheet.
// The layouts of 2012 to 2015 also dock one worksheet for each bonus or
// director's fee paid as arrears of a year after 2008.
//
// The pieces are public for a print command that does more first (the
// online calculator of the later layouts): Recompute, then its own print,
// then Confirm and Dock. Nothing is written: the recomputation changes the
// payroll in memory only.

#include "Dock.Site.h"
#include "Payroll.MY.STD.Worksheet.h"

#include "BO.h"

class TPCBWorksheetPrint {
public:
    // Zakat, then PCB with the payroll's own method and residence, on the
    // sheet's payroll (an IBO_PS_2009Base).
    static void Recompute(const IBOPtr& sheet);
    // True when the recomputed PCB and additional PCB equal the sheet's, or
    // the user answers Yes to the question about the difference.
    static bool Confirm(const IBOPtr& sheet);
    // The worksheet of the sheet's payroll with the employee's code and name,
    // titled "STD <year>", and with arrears those of the arrears; each docked
    // as a new page. The count of pages docked.
    static int Dock(const IBOPtr& sheet, IDockSitePresenter& dockSite, const TSTDWorksheetModule& module, bool arrears);
    // Recompute, Confirm and Dock: the whole print of the worksheet layouts.
    static int Run(const IBOPtr& sheet, IDockSitePresenter& dockSite, const TSTDWorksheetModule& module, bool arrears);

    // The layouts that dock the arrears' worksheets too.
    static bool DocksArrears(int layoutYear) { return layoutYear >= 2012 && layoutYear <= 2015; }
};
