/*
 * Holds the claim and transaction objects, checks claims against their limits and carries them to
 * JSON and back. A claim owns its transactions and sums the selected ones whenever asked, while
 * the limit results are stored and change only when TClaimCalculator runs or a setter is called.
 * TClaim2JSON writes those results along with the inputs, and TJSON2Claim restores both without
 * calculating again. After a change to an amount or a selection, Calculate has to run before the
 * exceed flags can be relied on.
 */
#include "Payroll.Claim.h"

#include <nlohmann/json.hpp>

#include "Errors.h"
#include "Exact.h"

using TJson = nlohmann::ordered_json;

// For a fresh transaction the amount also serves as FOAmount. The longer constructor takes both,
// for one whose amount may have been changed already.
TTran::TTran(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate, QString aProject,
    QString aJob, QString aTask, QString aDescription, QString aRef1, QString aRef2, Currency aAmount)
    : TTran(aTransKey, aEntryDate, aTransDate, aPostDate, std::move(aProject), std::move(aJob), std::move(aTask),
        std::move(aDescription), std::move(aRef1), std::move(aRef2), aAmount, aAmount)
{
}

TTran::TTran(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate, QString aProject,
    QString aJob, QString aTask, QString aDescription, QString aRef1, QString aRef2, Currency aAmount, Currency aOAmount)
    : FTransKey(aTransKey)
    , FEntryDate(aEntryDate)
    , FTransDate(aTransDate)
    , FPostDate(aPostDate)
    , FProject(std::move(aProject))
    , FJob(std::move(aJob))
    , FTask(std::move(aTask))
    , FDescription(std::move(aDescription))
    , FRef1(std::move(aRef1))
    , FRef2(std::move(aRef2))
    , FAmount(aAmount)
    , FOAmount(aOAmount)
{
}

// FOAmount keeps its value, so the two differ after a change.
TTran& TTran::SetAmount(Currency value)
{
    FAmount = value;
    return *this;
}

TTran& TTran::SetSelected(bool value)
{
    FSelected = value;
    return *this;
}

TClaim::TClaim(QString aEmployee, QString aCode)
    : FEmployee(std::move(aEmployee))
    , FCode(std::move(aCode))
{
}

TClaim& TClaim::AddTran(std::unique_ptr<TTran> aTran)
{
    // SelectedAmount uses the stored pointers without a test, so a null one must not get into the
    // list.
    TESSALY_ASSERT(aTran, "Claim transaction is nil");
    FTrans.push_back(std::move(aTran));
    return *this;
}

Currency TClaim::SelectedAmount() const
{
    // Nothing is cached, so a change of selection shows at once: with 100 selected and 40 not, the
    // sum is 100.
    Currency sum;
    for (const auto& t : FTrans)
        if (t->Selected())
            sum += t->Amount();
    return sum;
}

Currency TClaim::TotalAmountOfMonth() const
{
    return FMTD + SelectedAmount();
}

Currency TClaim::TotalAmountOfYear() const
{
    return FYTD + SelectedAmount();
}

TClaimCalculator::TClaimCalculator(int aPayYear, TDateTime aDateTo)
    : FPayYear(aPayYear)
    , FDateTo(aDateTo)
{
}

// The pro-rated limit goes to _YearlyLimit and the claim's own YearlyLimit stays as it was, so
// calculating again does not reduce it twice. Flags and excess amounts are written in every case,
// which clears the results of an earlier run.
void TClaimCalculator::Calculate(TClaim& aClaim) const
{
    aClaim.SetPayYear(FPayYear).SetDateTo(FDateTo);

    Currency limit = aClaim.YearlyLimit();
    bool exceeded = false;
    Currency excess;
    if (!aClaim.YearlyUnlimited()) {
        if (!aClaim.JoinDate().IsNull()) {
            const int64_t joined = aClaim.JoinDate().AsDateTime().Days();
            const int64_t to = FDateTo.Days();
            const int64_t yearStart = TDateTime::EncodeDate(FPayYear, 1, 1).Days();
            // Pro-rating applies only to someone who joined after 1 January and no later than the
            // end date; otherwise the full limit stands.
            if (joined > yearStart && joined <= to) {
                const int days = QDate::isLeapYear(FPayYear) ? 366 : 365;
                // Counts the days from joining to the end date, both included, over the length of
                // the whole year. A limit of 1200, joined 1 July 2023 and ending 31 December 2023,
                // gives 1200 * 184 / 365, about 604.93.
                limit = (aClaim.YearlyLimit() * (to - joined + 1) / days).ToCurrency();
            }
        }
        const Currency year = aClaim.TotalAmountOfYear();
        // Reaching the limit exactly is not exceeding it. With a limit of 500, 450 paid before and
        // 80 selected, the year comes to 530 and the excess is 30.
        exceeded = year > limit;
        if (exceeded)
            excess = year - limit;
    }
    aClaim.Set_YearlyLimit(limit).Set_ExceedYearlyLimit(exceeded).Set_YearlyExceedAmount(excess);

    // Both are reused from the yearly check; without the reset a yearly excess would show up as a
    // monthly one when the month is unlimited. The monthly limit is never pro-rated.
    exceeded = false;
    excess = Currency();
    if (!aClaim.MonthlyUnlimited()) {
        const Currency month = aClaim.TotalAmountOfMonth();
        exceeded = month > aClaim.MonthlyLimit();
        if (exceeded)
            excess = month - aClaim.MonthlyLimit();
    }
    aClaim.Set_ExceedMonthlyLimit(exceeded).Set_MonthlyExceedAmount(excess);
}

namespace {

std::string Utf8(const QString& s)
{
    return s.toStdString();
}

QString Text(const TJson& object, const char* name)
{
    // A missing member and a JSON null both read as an empty text, but a number or other type
    // raises an error instead of being converted.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return QString();
    if (!it->is_string())
        throw EConvertError(QStringLiteral("Claim member \"%1\" is not a text").arg(QString::fromLatin1(name)));
    return QString::fromStdString(it->get<std::string>());
}

bool Flag(const TJson& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return false;
    if (!it->is_boolean())
        throw EConvertError(QStringLiteral("Claim member \"%1\" is not a boolean").arg(QString::fromLatin1(name)));
    return it->get<bool>();
}

int64_t Number(const TJson& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return 0;
    // A number written with a fraction, even 3.0, is refused here, because the JSON library holds
    // it as floating point.
    if (!it->is_number_integer())
        throw EConvertError(QStringLiteral("Claim member \"%1\" is not a whole number").arg(QString::fromLatin1(name)));
    return it->get<int64_t>();
}

// Amounts are exact decimal texts with a "." whatever the locale.
std::string AmountText(Currency value)
{
    // Written as text because a JSON number is commonly read as binary floating point, which
    // cannot hold a value such as 0.1 exactly.
    return Utf8(value.ToString());
}

Currency Amount(const TJson& object, const char* name)
{
    const QString text = Text(object, name);
    // A comma is refused before parsing, so "1,234.50" raises an error whatever the parser would
    // make of it. Amounts given as JSON numbers already fail in Text.
    if (text.contains(u','))
        throw EConvertError(QStringLiteral("Claim member \"%1\" is not a decimal: %2").arg(QString::fromLatin1(name), text));
    return Currency::Parse(text); // a missing or empty amount is a conversion error
}

// The stored date-time in UTC form.
std::string DateText(TDateTime value)
{
    const QDateTime dt = value.ToDateTime();
    // The Z is appended as text and the clock time is not shifted: midnight on 31 March 2024
    // becomes 2024-03-31T00:00:00.000Z. Date cuts the Z off again before parsing, so the two must
    // change together.
    return Utf8(dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z');
}

TDateTime Date(const TJson& object, const char* name)
{
    QString text = Text(object, name);
    if (text.endsWith(u'Z'))
        text.chop(1);
    return TDateTime::Parse(text);
}

} // namespace

QByteArray TClaim2JSON::Execute(const TClaimArray& aClaims)
{
    // The ordered JSON type keeps members in the order they are added, so the order of these lines
    // is the order in the output.
    TJson list = TJson::array();
    for (const TClaimPtr& c : aClaims) {
        TJson claim = TJson::object();
        claim["branch"] = Utf8(c->Branch());
        claim["category"] = Utf8(c->Category());
        claim["code"] = Utf8(c->Code());
        claim["dateto"] = DateText(c->DateTo());
        claim["department"] = Utf8(c->Department());
        claim["description"] = Utf8(c->Description());
        claim["employee"] = Utf8(c->Employee());
        claim["hrgroup"] = Utf8(c->HRGroup());
        claim["job"] = Utf8(c->Job());
        // TJSON2Claim keeps a join date as text, so that form is written back unchanged. Only a
        // real date value goes through DateText.
        if (c->JoinDate().IsNull())
            claim["joindate"] = nullptr;
        else if (c->JoinDate().GetKind() == TVariant::Kind::String)
            claim["joindate"] = Utf8(c->JoinDate().AsString());
        else
            claim["joindate"] = DateText(c->JoinDate().AsDateTime());
        claim["monthlylimit"] = AmountText(c->MonthlyLimit());
        claim["monthlyunlimited"] = c->MonthlyUnlimited();
        claim["mtd"] = AmountText(c->MTD());
        claim["name"] = Utf8(c->Name());
        claim["payyear"] = c->PayYear();
        claim["project"] = Utf8(c->Project());
        claim["task"] = Utf8(c->Task());
        claim["yearlylimit"] = AmountText(c->YearlyLimit());
        claim["yearlyunlimited"] = c->YearlyUnlimited();
        claim["ytd"] = AmountText(c->YTD());
        claim["_exceedmonthlylimit"] = c->_ExceedMonthlyLimit();
        claim["_exceedyearlylimit"] = c->_ExceedYearlyLimit();
        claim["_monthlyexceedamount"] = AmountText(c->_MonthlyExceedAmount());
        claim["_yearlyexceedamount"] = AmountText(c->_YearlyExceedAmount());
        claim["_yearlylimit"] = AmountText(c->_YearlyLimit());
        TJson trans = TJson::array();
        for (int i = 0; i < c->TranCount(); ++i) {
            const TTran& t = c->Trans(i);
            TJson tran = TJson::object();
            tran["amount"] = AmountText(t.Amount());
            tran["description"] = Utf8(t.Description());
            tran["entrydate"] = DateText(t.EntryDate());
            tran["job"] = Utf8(t.Job());
            tran["oamount"] = AmountText(t.OAmount());
            tran["postdate"] = DateText(t.PostDate());
            tran["project"] = Utf8(t.Project());
            tran["ref1"] = Utf8(t.Ref1());
            tran["ref2"] = Utf8(t.Ref2());
            tran["selected"] = t.Selected();
            tran["task"] = Utf8(t.Task());
            tran["transdate"] = DateText(t.TransDate());
            tran["transkey"] = t.TransKey();
            trans.push_back(std::move(tran));
        }
        claim["trans"] = std::move(trans);
        list.push_back(std::move(claim));
    }
    TJson root = TJson::object();
    root["claimtrans"] = std::move(list);
    const std::string text = root.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

TClaimArray TJSON2Claim::Execute(const QByteArray& aJSON)
{
    TJson root;
    try {
        // The last two arguments make bad input raise parse_error and make comments in the text an
        // error.
        root = TJson::parse(aJSON.constData(), aJSON.constData() + aJSON.size(), nullptr, true, false);
    } catch (const nlohmann::json::parse_error& e) {
        // Empty or blank input also fails to parse, but it means no claims. It is told apart only
        // here, after the failure.
        if (QByteArray(aJSON).trimmed().isEmpty())
            return {};
        throw EConvertError(QStringLiteral("The claim text is not JSON: %1").arg(QString::fromUtf8(e.what())));
    }
    if (root.is_discarded() || root.is_null())
        return {};
    if (!root.is_object())
        throw EConvertError(QStringLiteral("The claim text is not a JSON object"));
    TClaimArray claims;
    const auto list = root.find("claimtrans");
    if (list == root.end() || list->is_null())
        return claims;
    if (!list->is_array())
        throw EConvertError(QStringLiteral("Claim member \"claimtrans\" is not an array"));
    // One bad claim raises an error for the whole text, so the caller never gets a partial list.
    for (const TJson& c : *list) {
        if (!c.is_object())
            throw EConvertError(QStringLiteral("A claim is not a JSON object"));
        auto claim = std::make_shared<TClaim>(Text(c, "employee"), Text(c, "code"));
        TVariant joinDate;
        if (const auto j = c.find("joindate"); j != c.end() && j->is_string())
            joinDate = TVariant(QString::fromStdString(j->get<std::string>()));
        // Texts and flags may be missing and fall back to empty or false, but the amounts,
        // including the calculated ones, must be present or the conversion fails.
        claim->SetBranch(Text(c, "branch"))
            .SetCategory(Text(c, "category"))
            .SetDateTo(Date(c, "dateto"))
            .SetDepartment(Text(c, "department"))
            .SetDescription(Text(c, "description"))
            .SetHRGroup(Text(c, "hrgroup"))
            .SetJob(Text(c, "job"))
            .SetJoinDate(joinDate)
            .SetMonthlyLimit(Amount(c, "monthlylimit"))
            .SetMonthlyUnlimited(Flag(c, "monthlyunlimited"))
            .SetMTD(Amount(c, "mtd"))
            .SetName(Text(c, "name"))
            .SetPayYear(int(Number(c, "payyear")))
            .SetProject(Text(c, "project"))
            .SetTask(Text(c, "task"))
            .SetYearlyLimit(Amount(c, "yearlylimit"))
            .SetYearlyUnlimited(Flag(c, "yearlyunlimited"))
            .SetYTD(Amount(c, "ytd"))
            .Set_ExceedMonthlyLimit(Flag(c, "_exceedmonthlylimit"))
            .Set_ExceedYearlyLimit(Flag(c, "_exceedyearlylimit"))
            .Set_MonthlyExceedAmount(Amount(c, "_monthlyexceedamount"))
            .Set_YearlyExceedAmount(Amount(c, "_yearlyexceedamount"))
            .Set_YearlyLimit(Amount(c, "_yearlylimit"));
        // Unlike "claimtrans", a "trans" of another type is passed over, and the claim is read
        // without transactions.
        if (const auto trans = c.find("trans"); trans != c.end() && trans->is_array()) {
            for (const TJson& t : *trans) {
                auto tran = std::make_unique<TTran>(Number(t, "transkey"), Date(t, "entrydate"), Date(t, "transdate"),
                    Date(t, "postdate"), Text(t, "project"), Text(t, "job"), Text(t, "task"), Text(t, "description"),
                    Text(t, "ref1"), Text(t, "ref2"), Amount(t, "amount"), Amount(t, "oamount"));
                // Set even when the member is missing, so a transaction counts towards the totals
                // only if the text says it is selected.
                tran->SetSelected(Flag(t, "selected"));
                claim->AddTran(std::move(tran));
            }
        }
        claims.push_back(claim);
    }
    return claims;
}
