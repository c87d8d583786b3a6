/*
 * Checks new-form registration numbers and asks for one in a modal dialog together with the old
 * number. Execute builds the dialog and, on each press of OK, passes the typed text to CheckNewNo,
 * which strips it through NewNoDigits before testing it. The dialog closes with a result only when
 * that check gives back an empty text. Nothing is kept between calls.
 */
#include "SSM.RegNo.Updater.h"

#include <QtCore/QDate>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

QString TSSM_RegNo_Updater_Single::NewNoDigits(const QString& newNo)
{
    // Only whitespace and hyphens go, so "2019 01-000005" becomes "201901000005"; a letter stays
    // in and makes the twelve-digit test fail.
    QString digits = newNo;
    digits.remove(QRegularExpression(QStringLiteral("[\\s-]")));
    return digits;
}

QString TSSM_RegNo_Updater_Single::CheckNewNo(const QString& newNo)
{
    const QString digits = NewNoDigits(newNo);
    // This test must come first, because the slices below count on twelve digits being there.
    static const QRegularExpression twelve(QStringLiteral("^[0-9]{12}$"));
    if (!twelve.match(digits).hasMatch())
        return QStringLiteral("The new registration number has twelve digits.");
    // For "201901000005" the year is 2019 and the kind is 01; the last six digits are not checked
    // further.
    const int year = digits.left(4).toInt();
    if (year < 1900 || year > QDate::currentDate().year())
        return QStringLiteral("The new registration number starts with the year of registration.");
    const int kind = digits.mid(4, 2).toInt();
    if (kind < 1 || kind > 6)
        return QStringLiteral("The new registration number's fifth and sixth digits are the kind of entity, 01 to 06.");
    return QString();
}

std::optional<TSSM_RegNo> TSSM_RegNo_Updater_Single::Execute(const QString& companyName, const QString& oldNo, QWidget* owner)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("fmRegNoUpdater"));
    dialog.setWindowTitle(QStringLiteral("Registration Number"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Company Name"), new QLabel(companyName.toHtmlEscaped(), &dialog));
    auto* oldEdit = new QLineEdit(oldNo.trimmed(), &dialog);
    oldEdit->setObjectName(QStringLiteral("edOldNo"));
    oldEdit->setMaxLength(30);
    form->addRow(QStringLiteral("Reg No (Old)"), oldEdit);
    auto* newEdit = new QLineEdit(&dialog);
    newEdit->setObjectName(QStringLiteral("edNewNo"));
    newEdit->setPlaceholderText(QStringLiteral("YYYYTTNNNNNN"));
    form->addRow(QStringLiteral("Reg No (New)"), newEdit);
    auto* problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("lbProblem"));
    problem->setStyleSheet(QStringLiteral("color: #B00020"));
    form->addRow(problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK is not wired straight to accept: a refused number shows its reason and leaves the dialog
    // open with the text as typed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString why = CheckNewNo(newEdit->text());
        problem->setText(why);
        if (why.isEmpty())
            dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TSSM_RegNo { oldEdit->text().trimmed().toUpper(), NewNoDigits(newEdit->text()) };
}
