/*
 * Fits the shared bank dialog to one bank by adding live hints beside its edits and defaults that
 * follow the chosen format. The constructor works on controls the base constructor is given the
 * bank code for, finding them by object name. After that, typing a reference redraws its example,
 * and FormatChosen refills the customer product and its hint.
 */
#include "Bank.Giro.MBBEMY.fm.h"
#include "App.Session.h"
#include "Format.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {
// The formats of the dialog's list that carry a customer product.
constexpr int kMaybankHRPay = 1;
constexpr int kMaybankAncillaryPay = 2;
} // namespace

TBankGiro_MBBEMY::TBankGiro_MBBEMY(QWidget* owner)
    : TBankGiroDialog(owner, "MBBEMY")
{
    if (auto* dir = findChild<QLabel*>(QStringLiteral("lbDir")))
        dir->setText(QStringLiteral("Save to"));
    if (QLabel* batch = Example("edUni_ClientBatchID"))
        batch->setText(Default_ClientBatchID_Caption());
    // The references the format makes, as it is typed: "%.5d" is no text a
    // clerk reads.
    auto* reference = findChild<QLineEdit*>(QStringLiteral("edUni_RecipientRef"));
    if (QLabel* example = Example("edUni_RecipientRef"); reference && example) {
        // Typing "PAY%.5d" shows "e.g: PAY00001, PAY00002, ...".
        const auto show = [example](const QString& format) {
            try {
                example->setText(QStringLiteral("e.g: %1, %2, ...").arg(Format(format, { 1 }), Format(format, { 2 })));
            } catch (const std::exception&) {
                // A half-typed format can make Format throw; catching it here keeps the exception
                // out of Qt's signal delivery.
                example->setText(QStringLiteral("One number in the reference, as %.5d gives 00001"));
            }
        };
        // With the label as context, Qt drops the connection when the label is destroyed, so the
        // captured pointer is not used afterwards.
        connect(reference, &QLineEdit::textChanged, example, show);
        // textChanged fires only on a change, so the initial text is shown by hand.
        show(reference->text());
    }
}

QLineEdit* TBankGiro_MBBEMY::CustomerProduct() const
{
    // The cast is unchecked: the control under this name must stay a QLineEdit.
    return static_cast<QLineEdit*>(Control(kMaybankHRPay, QStringLiteral("edHR_CustomerProduct")));
}

QLabel* TBankGiro_MBBEMY::Example(const char* name) const
{
    // "edUni_RecipientRef" looks up "lbedUni_RecipientRefExample"; the result is null when no such
    // label exists.
    return findChild<QLabel*>(QStringLiteral("lb%1Example").arg(QLatin1String(name)));
}

void TBankGiro_MBBEMY::SetDefault_CustomerProduct_Text(const QString& text)
{
    FDefault_CustomerProduct_Text = text;
    // Replaces whatever the clerk had typed.
    CustomerProduct()->setText(text);
}

void TBankGiro_MBBEMY::SetCustomerProductExample_Caption(const QString& caption)
{
    FCustomerProductExample_Caption = caption;
    if (QLabel* example = Example("edHR_CustomerProduct"))
        example->setText(caption);
}

QString TBankGiro_MBBEMY::Default_ClientBatchID_Caption() const
{
    // A working date of 9 March 2024 gives "e.g: SALARY-20240309".
    return QStringLiteral("e.g: SALARY-%1").arg(TAppSession::WorkingDate().ToDate().toString(QStringLiteral("yyyyMMdd")));
}

// Formats other than these two leave the product text and hint as they were.
void TBankGiro_MBBEMY::FormatChosen(int format)
{
    if (format == kMaybankHRPay) {
        SetDefault_CustomerProduct_Text(QStringLiteral("SALARY"));
        SetCustomerProductExample_Caption(QStringLiteral("i.e: SALARY, SALARY1"));
    } else if (format == kMaybankAncillaryPay) {
        SetDefault_CustomerProduct_Text(QStringLiteral("PAYMENT"));
        SetCustomerProductExample_Caption(QStringLiteral("i.e: PAYMENT, PAYMENT1"));
    }
}
