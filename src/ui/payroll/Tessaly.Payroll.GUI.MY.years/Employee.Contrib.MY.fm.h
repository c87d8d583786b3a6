#pragma once
// The employee's EPF and PCB pages of the pay sheet: the normal and the
// additional amount, typed over the computed ones while the sheet is edited.
// An amount whose override flag the run's information holds is painted
// light yellow. The EPF amounts are off while the sheet's "Dirty" is raised,
// the PCB amounts while its "TaxDirty" is. The 2009 pages (pay sheets of
// 2009 to 2011) also show the contribution on bonus and on director fees.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "Entry.Binder.h"
#include "PaySheet.MVP.h"

class TEmployee_Contrib_MY_fm : public QWidget, public IPaySheetPage {
    Q_OBJECT
public:
    enum class TKind { EPF, PCB };

    void SetPaySheet(const IBOPtr& sheet) override;
    void SetReadOnly(bool readOnly) override;
    // The record's flags and state shown again.
    void Refresh();
    // The override flags and the state the amounts follow, as last read.
    bool OverrideNormal() const { return FOverrideNormal; }
    bool OverrideAdditional() const { return FOverrideAdditional; }
    bool AmountsEnabled() const;
    QColor NormalColor() const;
    QColor AdditionalColor() const;

protected:
    TEmployee_Contrib_MY_fm(TKind kind, bool bonusRows, QWidget* owner);

private:
    void Row(const char* caption, const char* link, const char* name, const char* field, bool typed, int row);
    TKind FKind;
    TEntryFormBinder FBinder;
    std::vector<std::pair<QWidget*, QString>> FFields;
    IBOPtr FSheet;
    bool FReadOnly = true;
    bool FDirty = false;
    bool FOverrideNormal = false;
    bool FOverrideAdditional = false;
};

class TEmployee_EPF_MY2009_fm final : public TEmployee_Contrib_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEmployee_EPF_MY2009_fm(QWidget* owner = nullptr)
        : TEmployee_Contrib_MY_fm(TKind::EPF, true, owner)
    {
    }
};

class TEmployee_PCB_MY2009_fm final : public TEmployee_Contrib_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEmployee_PCB_MY2009_fm(QWidget* owner = nullptr)
        : TEmployee_Contrib_MY_fm(TKind::PCB, true, owner)
    {
    }
};

class TEmployee_EPF_MY2012_fm final : public TEmployee_Contrib_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEmployee_EPF_MY2012_fm(QWidget* owner = nullptr)
        : TEmployee_Contrib_MY_fm(TKind::EPF, false, owner)
    {
    }
};

class TEmployee_PCB_MY2012_fm final : public TEmployee_Contrib_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEmployee_PCB_MY2012_fm(QWidget* owner = nullptr)
        : TEmployee_Contrib_MY_fm(TKind::PCB, false, owner)
    {
    }
};
