#pragma once
// The company's registration numbers in the old form and the new twelve-digit
// form of the companies registry (year of registration, kind of entity, six
// digits of serial). The registry's own search is not reached from here: the
// user copies the new number from the registry's notice, and the number is
// checked before it is taken.

#include <QtCore/QString>
#include <functional>
#include <optional>

class QWidget;

struct TSSM_RegNo {
    QString OldNo;
    QString NewNo;
};

class TSSM_RegNo_Updater_Single {
public:
    // Asks the user for the numbers of the company (the old one given);
    // nothing when he gives up. The new number comes back as its twelve
    // digits, the old one trimmed and upper-cased.
    static std::optional<TSSM_RegNo> Execute(const QString& companyName, const QString& oldNo, QWidget* owner = nullptr);

    // Why a new-form number is not one (empty when it is): twelve digits
    // (spaces and hyphens allowed between them), a year from 1900 to the
    // current one, and an entity kind from 01 to 06.
    static QString CheckNewNo(const QString& newNo);
    // The twelve digits of a new-form number as typed.
    static QString NewNoDigits(const QString& newNo);
};
