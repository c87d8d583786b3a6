/*
 * Builds the PCB category code, takes it apart again, and keeps one tax-category entry per month
 * for an employee. The entries run backwards from the month given at construction, so index 1 is
 * the newest. They are reached by that index or by year and month as one number.
 */
#include "Payroll.MY.PCBCategory.h"

#include "Errors.h"

QString TPCBCategory::GetTaxCategory(const QString& /*gender*/, const QString& maritalStatus, Currency children, bool wifeWorking)
{
    const QString suffix = children > Currency() ? QStringLiteral("A") + children.ToString() : QString();
    if (maritalStatus.compare(u"M", Qt::CaseInsensitive) == 0)
        return (wifeWorking ? QStringLiteral("C3.K") : QStringLiteral("C2.K")) + suffix;
    if (maritalStatus.compare(u"S", Qt::CaseInsensitive) == 0 && children.IsZero())
        return QStringLiteral("C1");
    return QStringLiteral("C3.K") + suffix;
}

int TPCBCategory::TaxCategoryOf(const QString& code)
{
    const qsizetype at = code.indexOf(u'C');
    if (at < 0)
        return 1;
    // A code that ends in "C" gives a null character here, which sorts below "0" and is refused
    // like a letter.
    const QChar c = at + 1 < code.size() ? code.at(at + 1) : QChar();
    if (c < u'0' || c > u'9')
        throw EConvertError(QStringLiteral("'%1' is not a valid PCB category").arg(code));
    return c.unicode() - u'0';
}

Currency TPCBCategory::ChildrenOf(const QString& code)
{
    const qsizetype at = code.indexOf(u"KA");
    if (at < 0)
        return Currency();
    return Currency::Parse(QStringView(code).mid(at + 2));
}

TTaxCategoryData::TTaxCategoryData(QString employee, int year, int month)
    : FEmployee(std::move(employee))
{
    for (auto& item : FItems) {
        item = TTaxCategoryItem(year * 100 + month);
        // January steps back to December of the year before: 2024 and 2 give 202402, 202401,
        // 202312 and so on.
        if (--month < 1) {
            month = 12;
            --year;
        }
    }
}

TTaxCategoryItem& TTaxCategoryData::GetData(int index)
{
    if (index < 1 || index > int(FItems.size()))
        throw EArgumentOutOfRange(QStringLiteral("Tax category month index out of bounds (%1)").arg(index));
    return FItems[size_t(index - 1)];
}

const TTaxCategoryItem& TTaxCategoryData::GetData(int index) const
{
    return const_cast<TTaxCategoryData*>(this)->GetData(index);
}

// Answers a null pointer for a month outside the span, where GetData throws for a bad index.
TTaxCategoryItem* TTaxCategoryData::DataOf(int period)
{
    for (auto& item : FItems)
        if (item.Month() == period)
            return &item;
    return nullptr;
}
