#pragma once
// The opening balances of one employee and pay year: the year-to-date
// amounts the system's own runs did not produce (remuneration, EPF, PCB,
// zakat and levies, the tax-exempted allowances, the optional relief items
// claimed), one amount per item under "YTD AMOUNT". Each layout year lays
// the rows out for the tax items of its year (TOpeningLayout); the packages
// sharing a layout show the same rows.
//
// The document (TPayrollTransOpeningDocument) reads the employee's row of
// the year through "Payroll.Trans.Opening.DSC" as
// "Payroll.Trans.Opening.UI.BO", and saves and prints it: a save the server
// refuses is told once and stays in Edit with what was typed; Cancel reads
// the stored balances again and writes nothing.

#include <QtWidgets/QWidget>

#include "Entry.FormSet.h"
#include "MVP.h"
#include "Report.FormSet.Screens.h"

class TOpeningLayout {
public:
    struct TGroup {
        QString Heading;
        QStringList Fields;
    };
    // The rows of a layout year: an earlier year than 2009 takes 2009's, a
    // year after the newest layout the newest one's.
    static std::vector<TGroup> Of(int layoutYear);
    // The caption of an item's row in a layout year.
    static QString Caption(const QString& field, int layoutYear);
    // The edit of a field: "edWP", "edZakat", "edTA1500", ...
    static QString EditName(const QString& field);
};

class TfmPayrollTransOpening_MY : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    void BindEditors(TEntryFormBinder& binder) override;
    // Binds the rows whose item the record of the pay year has; a row the
    // year has no item for (a layout serving an earlier pay year) is off.
    void BindEditors(TEntryFormBinder& binder, const IBOPtr& record);
    int LayoutYear() const { return FLayoutYear; }

protected:
    TfmPayrollTransOpening_MY(int layoutYear, QWidget* owner);

private:
    int FLayoutYear;
    std::vector<std::pair<QWidget*, QString>> FEdits;
};

class TfmPayrollTransOpening final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2009, owner)
    {
    }
};

// The members from 2010, one a package (2010 has a class of its own as its
// rows differ from 2009's).
class TfmPayrollTransOpening2010 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2010(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2010, owner)
    {
    }
};

class TfmPayrollTransOpening2011 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2011(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2011, owner)
    {
    }
};

class TfmPayrollTransOpening2012 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2012(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2012, owner)
    {
    }
};

class TfmPayrollTransOpening2013 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2013(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2013, owner)
    {
    }
};

class TfmPayrollTransOpening2014 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2014(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2014, owner)
    {
    }
};

class TfmPayrollTransOpening2015 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2015(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2015, owner)
    {
    }
};

class TfmPayrollTransOpening2016 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2016(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2016, owner)
    {
    }
};

class TfmPayrollTransOpening2017 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2017(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2017, owner)
    {
    }
};

class TfmPayrollTransOpening2018 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2018(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2018, owner)
    {
    }
};

class TfmPayrollTransOpening2019 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2019(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2019, owner)
    {
    }
};

class TfmPayrollTransOpening2020 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2020(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2020, owner)
    {
    }
};

class TfmPayrollTransOpening2021 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2021(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2021, owner)
    {
    }
};

class TfmPayrollTransOpening2022 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2022(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2022, owner)
    {
    }
};

class TfmPayrollTransOpening2023 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2023(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2023, owner)
    {
    }
};

class TfmPayrollTransOpening2024 final : public TfmPayrollTransOpening_MY {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollTransOpening2024(QWidget* owner = nullptr)
        : TfmPayrollTransOpening_MY(2024, owner)
    {
    }
};

// The document of NewOpening: the presenter's view is the form in a
// window of its own with the entry's commands in a tool bar; the commands
// "Entry.Edit", "Entry.Save", "Entry.Cancel" and "Entry.Print" are the
// presenter's.
class TPayrollTransOpeningDocument : public TMVPPresenter, public virtual IPackageControlled {
public:
    TPayrollTransOpeningDocument(int payYear, int layoutYear, const QString& code);
    void Build();
    TEntryFormSet& Entry() { return *FEntry; }
    QWidget* Form() const { return FForm; }
    const TPrintWithParams& Print() const { return FPrint; }
    void SetPackageController(const IPackageControllerPtr& controller) override { FController = controller; }
    IPackageControllerPtr GetPackageController() const override { return FController; }

private:
    int FPayYear;
    int FLayoutYear;
    QString FCode;
    TEntryFormSet* FEntry = nullptr;
    QWidget* FForm = nullptr;
    TPrintWithParams FPrint;
    IPackageControllerPtr FController;
};
