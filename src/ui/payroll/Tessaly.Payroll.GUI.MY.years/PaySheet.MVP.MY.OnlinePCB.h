#pragma once
// The print of the layouts from 2018: the tax authority's online PCB
// calculator of the form year, its input form filled in from the pay sheet
// through the query of the calculation page.
//
// The forms are one request with a table of differences (TOnlinePCBForm),
// a row for the layout year each form starts in, read downwards, so a year
// newer than the newest form fills in the newest until it has its own:
// the methods admitted, the first pay period (2023), the page, the language,
// whether the levy joins the zakat, the relief keys with the codes each
// sums, and the blocks that close the resident part. The query is built
// from the sheet's figures alone (OnlinePCBAddress), so a form's address is
// checked as text without a browser or a network.
//
// The print: a method the form does not admit answers False before any
// network access; the calculator's start page must answer 200 within 3
// seconds (the base address is a setting, https or plain http to this
// machine, never built in); the address is built; because it carries the
// employee's name and identity card number the user is asked first, and a
// No opens nothing; then the opener is given the address. The build has no
// embedded browser, so the opener is the desktop's browser with the
// calculation address; the session token that an embedded browser would
// read from the start page (TWebPCBCalculator) is left to a browser host.
// Every failure from the probe on answers False, and the caller docks the
// local worksheet. The address is never written to a log or kept.

#include <QtCore/QUrl>
#include <functional>
#include <vector>

#include "PaySheet.MVP.MY2009.Common.h"

class TOnlinePCBForm {
public:
    // A relief key: the amounts of its codes summed, of the earlier months
    // (Acc) or of the pay month.
    struct TRelief {
        const char* Key;
        bool Acc;
        std::vector<int> Codes;
    };
    enum class TClosing {
        None,
        // "&rad_plpsnprnt=1&rad_plpsnprnt1=1" when a parent relief is
        // claimed, then "&pensionstat=0&pensionstatA=0" for code 6000.
        ParentAndPension,
        // "&pensionstat=0&pensionstatA=0&" for code 6000, else the same with
        // 1 for code 6001.
        Pension,
    };

    int Year = 0;
    bool AdmitsCSuite = false;
    // The first pay period (year * 100 + month) the form serves; 0: any.
    int FirstPeriod = 0;
    QString Language;
    bool ZakatWithLevy = true;
    // In their order; "lp_lain" follows the last earlier-month key.
    std::vector<TRelief> Reliefs;
    TClosing Closing = TClosing::None;

    // The form of a layout year from 2018 (Year: the form's own year, whose
    // page it fills in).
    static const TOnlinePCBForm& Of(int year);
    // The page of the form below the base address ("pcb_calc_2024.php?").
    QString Page() const;
    bool Admits(TSTD2009 method) const;
};

// What the request reads of the pay sheet.
struct TOnlinePCBRequest {
    QString Name;
    QString NewIC;
    QString OldIC;
    QString Passport;
    TSTD2009 Method = std_None;
    IXMLStdTypePtr Info;
    Currency Bonus;
    Currency Commission;
    Currency Director;
    Currency Compensation;
};

// The calculation address of the form for the request, below the base
// address (which ends with "/"). A tax category whose character after the
// first "C" is not a digit is EConvertError.
QString OnlinePCBAddress(const TOnlinePCBForm& form, const QString& base, const TOnlinePCBRequest& request);

// Where the calculator is and how its page is opened.
class TOnlinePCBCalculator {
public:
    // Opens the calculation address (the start page beside it).
    using TOpener = std::function<void(const QUrl& calculation, const QUrl& start)>;

    // The base address setting (TESSALY_PCB_CALCULATOR, else the setting
    // "PCB/CalculatorAddress"); empty when not set.
    static QString BaseAddressSetting();
    // The base address ending with "/"; raises when it is not set or not one
    // the calculator is reached at (https, or http to this machine, with no
    // user, query or fragment).
    static QString BaseAddress();
    // Whether the start page answers 200 within the time limit (3000 ms);
    // no answer is false.
    static bool Probe(const QString& base);
    static constexpr int ProbeTimeoutMs = 3000;

    // The opener of the process: the desktop's browser until a test sets
    // its own; SetOpener(nullptr) puts the desktop's back.
    static TOpener Opener();
    static void SetOpener(TOpener opener);
};

// The print of a form year: the common steps over the form's table.
class TCommand_Print_PCB_Online : public TCommand_Print_PCB {
public:
    TCommand_Print_PCB_Online(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite, const TOnlinePCBForm& form);

protected:
    bool DoPrint(const IBOPtr& bo) override;

private:
    const TOnlinePCBForm& FForm;
};

class TCommand_Print_PCB_2018 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2018(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2018))
    {
    }
};

class TCommand_Print_PCB_2019 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2019(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2019))
    {
    }
};

class TCommand_Print_PCB_2020 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2020(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2020))
    {
    }
};

class TCommand_Print_PCB_2021 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2021(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2021))
    {
    }
};

class TCommand_Print_PCB_2022 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2022(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2022))
    {
    }
};

class TCommand_Print_PCB_2023 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2023(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2023))
    {
    }
};

class TCommand_Print_PCB_2024 : public TCommand_Print_PCB_Online {
public:
    TCommand_Print_PCB_2024(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
        : TCommand_Print_PCB_Online(id, bo, dockSite, TOnlinePCBForm::Of(2024))
    {
    }
};

// The print command a layout year binds to "Print.PCB" over the presenter's
// selection, by the year each print starts in read downwards; none for 2008.
IMVPCommandPtr NewPrintPCBCommand(int layoutYear, const IDockSitePresenterPtr& dockSite);
