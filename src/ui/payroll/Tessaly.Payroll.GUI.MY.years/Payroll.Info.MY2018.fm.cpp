/*
 * Builds the page of one employee's payroll information and ties its boxes to a record. As the
 * constructor makes a bound widget it notes it in FFields with its field name; SetDetail later
 * walks that list and binds each widget whose field the record has. Values then pass through
 * FBinder, while the tax resident tick and the showing of the EIS category are worked out in
 * SetDetail itself and stay until it is called again. The label writers and the payment method's
 * handler share FInfo and test it before use.
 */
#include "Payroll.Info.MY2018.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "PaySheet.Classic.Payroll.MY.fm.h"

TPayroll_Info_MY2018_fm::TPayroll_Info_MY2018_fm(QWidget* owner)
    : QWidget(owner)
    , FBinder(this)
{
    setObjectName(QStringLiteral("Payroll_Info_MY2018_fm"));
    setWindowTitle(QStringLiteral("Payroll Info"));
    PaySheetPageLook(this);
    resize(681, 209);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(9, 9, 9, 9);
    grid->setHorizontalSpacing(12);
    const auto caption = [&](const char* text, int row, int column) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        grid->addWidget(l, row, column);
    };
    // Enters the label in FFields for SetDetail to bind, and returns it so that the caller can
    // keep the one it must hide later.
    const auto shown = [&](const char* name, const char* field, int row, int column) {
        auto* v = new QLabel(this);
        v->setObjectName(QLatin1String(name));
        v->setStyleSheet(QStringLiteral("QLabel { color: green; font-weight: bold; }"));
        grid->addWidget(v, row, column);
        FFields.emplace_back(v, QLatin1String(field));
        return v;
    };
    const auto typed = [&](const char* name, const char* field, int row) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(209);
        grid->addWidget(e, row, 1);
        FFields.emplace_back(e, QLatin1String(field));
    };
    caption("Payment Method", 0, 0);
    // The lookup needs both a broker and a registered provider. The plain box made otherwise has
    // the same object name and field, and SetDetail tells the two apart by widget type.
    if (const auto broker = TAppSession::Broker(); broker && TLookupFactory::IsRegistered(QStringLiteral("PaymentMethod.LP"))) {
        auto* method = new TLookupEdit(this);
        method->setObjectName(QStringLiteral("edPaymentMethod"));
        method->SetLookup(TLookupFactory::NewLP(QStringLiteral("PaymentMethod.LP")), broker);
        method->setFixedWidth(209);
        grid->addWidget(method, 0, 1);
        FFields.emplace_back(method, QStringLiteral("PaymentMethod"));
        // The method chosen again, as it is now: its pay type is stored with
        // the run (a method made a bank transfer after the run was made).
        connect(method->Combo(), &QComboBox::activated, this, [this, method] {
            // The combo's activated signal comes even when the choice is unchanged. With "CASH"
            // stored, choosing "CASH" again stores it anew here; another value differs from the
            // record's and is left to ValueChanged and the binder.
            if (FInfo && FInfo->IsFilled() && !FBinder.ReadOnly()
                && method->Value() == FInfo->GetFieldValue(QStringLiteral("PaymentMethod")).AsString().trimmed())
                TDialogs::Guard([&] { FInfo->SetFieldValue(QStringLiteral("PaymentMethod"), TVariant(method->Value())); });
        });
    } else
        typed("edPaymentMethod", "PaymentMethod", 0);
    caption("Description", 1, 0);
    typed("edDescription", "Description", 1);
    caption("Ref 1", 2, 0);
    typed("edRef1", "Ref1", 2);
    caption("Ref 2", 3, 0);
    typed("edRef2", "Ref2", 3);
    caption("Employer EPF Rate", 4, 0);
    shown("edER_EPFRate", "ER_EPFRate", 4, 1);
    caption("Join Date", 0, 2);
    shown("edJoinDate", "JoinDate", 0, 3);
    caption("Tax Category", 1, 2);
    shown("edTaxCategory", "TaxCategory", 1, 3);
    // Not in FFields, so the binder never fills it; SetDetail sets the tick.
    FTaxResident = new QCheckBox(QStringLiteral("Tax Resident"), this);
    FTaxResident->setObjectName(QStringLiteral("edTaxResident"));
    FTaxResident->setEnabled(false);
    grid->addWidget(FTaxResident, 1, 4);
    caption("SOCSO Type", 2, 2);
    shown("edSOCSOType", "SOCSOType", 2, 3);
    caption("EIS Type", 3, 2);
    shown("edEISType", "EISType", 3, 3);
    FEISCategory = shown("edEISCategory", "EISCategory", 3, 4);
    caption("Employee EPF Rate", 4, 2);
    shown("edEE_EPFRate", "EE_EPFRate", 4, 3);
    // Column 5 and row 5 are empty and take the spare room, keeping the cells at the top left.
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(5, 1);
}

void TPayroll_Info_MY2018_fm::SetDetail(const IBOPtr& detail)
{
    // Set before the binder gets the record, because the label writers read FInfo at the moment
    // they run.
    FInfo = detail;
    for (const auto& [widget, field] : FFields) {
        if (!detail || !detail->DataStore()->Rows()->FindField(field))
            continue;
        // A label shows the record's display text and falls back on the binder's text while no row
        // is filled. The field name is copied, as the writer outlives this loop.
        if (auto* label = qobject_cast<QLabel*>(widget))
            FBinder.Bind(label, field, { [this, label, f = field](const QString& text) {
                label->setText(FInfo && FInfo->IsFilled() ? FInfo->GetDisplayText(f) : text);
            },
                                           [label] { return label->text(); } });
        else if (auto* lookup = qobject_cast<TLookupEdit*>(widget)) {
            FBinder.Bind(lookup, field, { [lookup](const QString& text) { lookup->ShowValue(text); }, [lookup] { return lookup->Value(); } });
            connect(lookup, &TLookupEdit::ValueChanged, this, [this, lookup] { FBinder.WidgetChanged(lookup); });
        } else
            FBinder.Bind(widget, field);
    }
    FBinder.SetRecord(nullptr, detail);
    // Gives a null variant for no record, no row or no such field, so the checks below need no
    // tests of their own.
    const auto value = [&](const char* field) {
        return detail && detail->IsFilled() && detail->DataStore()->Rows()->FindField(QLatin1String(field)) ? detail->GetFieldValue(QLatin1String(field))
                                                                                                             : TVariant();
    };
    FTaxResident->setChecked(value("TaxResident").AsString() == QLatin1String("1"));
    const TVariant eisType = value("EISType");
    // EISType 0 shows the category; 1 hides it, and so does a null type, which is tested first.
    FEISCategory->setVisible(!eisType.IsNull() && eisType.AsInteger() == 0);
}

void TPayroll_Info_MY2018_fm::SetReadOnly(bool readOnly) { FBinder.SetReadOnly(readOnly); }
