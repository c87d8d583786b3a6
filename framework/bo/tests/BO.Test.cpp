// Business objects on a small fixture: an order with its lines, rules that
// log what they see, refuse or fill values.

#include <gtest/gtest.h>

#include "BO.Catalog.h"
#include "BO.Rules.h"

namespace {

// Builds a field definition with the fixture's sizes: decimals get precision 18, strings get size
// 20, and both stay 0 for the other kinds. Scale is 0 unless given.
TFieldDef BODef(const char* name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Scale = scale;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String ? 20 : 0;
    return d;
}

// An order "Main" with its lines ("Lines"); two orders, A with two lines and
// B with one. The change log is on, as in a client module.
IMemDataSetPtr NewOrders()
{
    // Amount and Rate differ in scale, 4 against 8, and Qty, Rate and the other fields not set
    // below stay null, which later tests rely on.
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ BODef("AutoKey", TFieldType::BigInt), BODef("Code", TFieldType::String), BODef("Amount", TFieldType::Decimal, 4),
        BODef("Rate", TFieldType::Decimal, 8), BODef("Qty", TFieldType::Integer), BODef("IsActive", TFieldType::Boolean), BODef("DocDate", TFieldType::Date),
        BODef("Photo", TFieldType::Blob), BODef("UpdateStatus", TFieldType::Integer), BODef("Rounding", TFieldType::String) });
    ds->AddDetail("Lines")->AddFields({ BODef("AutoKey", TFieldType::BigInt), BODef("Code", TFieldType::String), BODef("Seq", TFieldType::Integer) });
    for (const auto& [code, lines] : { std::pair<const char*, int> { "A", 2 }, { "B", 1 } }) {
        ds->Append();
        ds->SetValue("Code", code);
        ds->SetValue("Amount", 10.5_cur);
        // Fetched after the order row is appended, so the lines added through it belong to that
        // order: A gets Seq 1 and 2, B gets Seq 1.
        auto d = ds->Detail("Lines");
        for (int seq = 1; seq <= lines; ++seq) {
            d->Append();
            d->SetValue("Code", code);
            d->SetValue("Seq", seq);
        }
    }
    // Logging starts after the rows are filled, and the merge makes them the baseline. Without
    // this the orders could count as inserted, and the tests that expect Modified, an old value of
    // "A" or a deleted count of 2 would have nothing to compare with.
    ds->SetLogChanges(true);
    ds->MergeChangeLog();
    // Filling ends on order B; the tests expect to start on A.
    ds->First();
    return ds;
}

// Records, in one list shared by every rule of a fixture, each event a rule
// sees.
class TLogRule : public TRule_BO {
public:
    // The log is shared, so two rules with different names write into one list and their relative
    // order can be read from it.
    TLogRule(QString name, std::shared_ptr<QStringList> log)
        : FName(std::move(name))
        , FLog(std::move(log))
    {
    }
    void DoBeforeEdit(IBO& bo) override { Note("BeforeEdit"); }
    void DoBeforeInsert(IBO& bo) override { Note("BeforeInsert"); }
    void DoNewBO(IBO& bo) override { Note("NewBO"); }
    void DoAfterInsert(IBO& bo) override { Note("AfterInsert"); }
    void DoBeforePost(IBO& bo) override { Note("BeforePost"); }
    void DoAfterPost(IBO& bo) override { Note("AfterPost"); }
    void DoBeforeCancel(IBO& bo) override { Note("BeforeCancel"); }
    void DoAfterCancel(IBO& bo) override { Note("AfterCancel"); }
    void DoBeforeDelete(IBO& bo) override { Note("BeforeDelete"); }
    void DoAfterDelete(IBO& bo) override { Note("AfterDelete"); }

private:
    // Entries read like "first:BeforeEdit"; the expected lists in the tests are spelled the same
    // way, so a change of format here breaks them all.
    void Note(const char* event) { *FLog << FName + ":" + event; }
    QString FName;
    std::shared_ptr<QStringList> FLog;
};

class TLogValueRule : public TRule_Value {
public:
    TLogValueRule(QString name, std::shared_ptr<QStringList> log)
        : FName(std::move(name))
        , FLog(std::move(log))
    {
    }
    // Validation sees the value before the field takes it and could still alter it; the change
    // event gets it as const, once it has been taken. Both entries carry the field name and the
    // value as text.
    void DoValidate(IBO&, const QString& field, TVariant& value) override { *FLog << FName + ":Validate " + field + "=" + value.AsString(); }
    void DoChange(IBO&, const QString& field, const TVariant& value) override { *FLog << FName + ":Change " + field + "=" + value.AsString(); }

private:
    QString FName;
    std::shared_ptr<QStringList> FLog;
};

// Refuses a quantity above 100 before it is taken, an amount above 1,000
// after, and a post of an order without a code.
class TOrderRule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override
    {
        TRule_BO::DoNewBO(bo);
        // A new order starts with a key of its own, active, with quantity 1; Code is left out, so
        // an order posted straight after Append is refused by DoBeforePost below.
        bo.SetFieldValue("AutoKey", TVariant(TAutoKey::New()));
        bo.SetFieldValue("IsActive", TVariant(true));
        bo.SetFieldValue("Qty", TVariant(1));
    }
    void DoBeforePost(IBO& bo) override
    {
        TRule_BO::DoBeforePost(bo);
        // Trimming makes a code of blanks count as empty, so " " is refused at post although the
        // field itself accepts it.
        if (bo.GetFieldValue("Code").AsString().trimmed().isEmpty())
            throw EUserError("Code cannot leave blank");
    }
};

class TQtyRule : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override
    {
        TRule_Value::DoValidate(bo, field, value);
        // The limit itself passes: 100 is taken, 101 throws. Thrown from validation, the error
        // keeps the value from reaching the field.
        if (value.AsInteger() > 100)
            throw EUserError("Qty above 100");
    }
};

class TAmountRule : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override
    {
        TRule_Value::DoChange(bo, field, value);
        // Here the field already holds the new value, so a refusal needs the business object to
        // put the old one back: 1,000.01 throws and the field returns to 10.5, while 1,000 passes.
        if (value.AsCurrency() > 1000_cur)
            throw EUserError("Amount above 1,000");
    }
};

class TLineBO : public TBO {
public:
    using TBO::TBO;

protected:
    void CreateRules(IRules& rules) override
    {
        TBO::CreateRules(rules);
        // Pulls Code down from the master when a line is created, so a line appended under order B
        // starts with "B". The order's own link rule covers the opposite case, a later change of
        // the master's code.
        rules.Add(std::make_shared<TBO_LinkField_Rule>("Main", "Code", "Code"));
    }
};

class TOrderBO : public TBO {
public:
    // The default log lets the class be built from a store alone, as the catalog's factories do.
    // CreateRules uses Log safely because a base constructor cannot reach this class's override,
    // so Log is set by the time the rules are made.
    TOrderBO(IDataStorePtr store, std::shared_ptr<QStringList> log = std::make_shared<QStringList>())
        : TBO(std::move(store))
        , Log(std::move(log))
    {
    }
    std::shared_ptr<QStringList> Log;

protected:
    void CreateRules(IRules& rules) override
    {
        TBO::CreateRules(rules);
        // The order of these calls is the order in which rules run. TOrderRule stands between the
        // two loggers, so its own events fall after "first" and before "second".
        rules.Add(std::make_shared<TLogRule>("first", Log));
        rules.Add(std::make_shared<TOrderRule>());
        rules.Add(std::make_shared<TLogRule>("second", Log));
        rules.Add("Code", std::make_shared<TLogValueRule>("first", Log));
        // Lower case on purpose: both spellings must lead to one list of rules for the field, or
        // "second" would miss changes made to "Code".
        rules.Add("code", std::make_shared<TLogValueRule>("second", Log));
        // Carries a changed order code to every line of that order, including one still being
        // entered.
        rules.Add("Code", std::make_shared<TValue_LinkField_Rule>("Lines", "Code"));
        rules.Add("Qty", std::make_shared<TQtyRule>());
        rules.Add("Amount", std::make_shared<TAmountRule>());
        rules.Add("Rate", std::make_shared<TBO_Rule_BcdField>());
        rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
        // Marks the field with a kind of script, which KindOf reads back; a field without this
        // rule answers with an empty string.
        rules.Add("Rounding", std::make_shared<TRuleValue_ScriptName>("PR_ROUNDING"));
    }
    // The name is ignored because the fixture has a single detail; with a second one, its rows
    // would get the line rules too.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override { return std::make_shared<TLineBO>(store); }
};

class BOTest : public ::testing::Test {
protected:
    // Rows must be declared before Order, whose initialiser reads it. Both work on the same
    // dataset, so a test can act through the business object and check the rows beneath it.
    IMemDataSetPtr Rows = NewOrders();
    std::shared_ptr<TOrderBO> Order = std::make_shared<TOrderBO>(TDataStore::New(Rows));
    QStringList& Log() { return *Order->Log; }
};

TEST_F(BOTest, FieldsAreReadAndWrittenByNameInTheirKinds)
{
    // The spelling of field names differs from the definition throughout this test, since lookup
    // must ignore case.
    EXPECT_EQ(Order->GetString("code"), "A");
    EXPECT_EQ(Order->GetCurrency("AMOUNT"), 10.5_cur);
    EXPECT_TRUE(Order->IsNull("rate"));

    // Nine decimals go in and eight are kept. The last digit is dropped, not rounded: 1.123456789
    // becomes 1.12345678, where rounding would give 1.12345679.
    Order->SetBcd("rate", TBcd::Parse(u"1.123456789"));
    Order->SetInteger("QTY", 7);
    // 2 to the power 40 does not fit in 32 bits, so a path through a plain integer would lose it.
    Order->SetInt64("autokey", int64_t(1) << 40);
    Order->SetBoolean("IsActive", true);
    Order->SetDateTime("DocDate", TDateTime::FromDate(QDate(2026, 12, 17)));
    Order->SetBlob("Photo", TValueBlob::New(QByteArray("\x01\x02", 2)));
    Order->SetValues("Amount", TValueCurrency::New(12.34_cur));
    Order->Post();

    // Each value object answers in the field's kind.
    EXPECT_NE(std::dynamic_pointer_cast<IValueBCD>(Order->GetValues("Rate")), nullptr);
    EXPECT_EQ(Order->GetValues("Rate")->AsString(),
        "1.12345678"); // cut to 8 decimals by its rule
    EXPECT_EQ(std::dynamic_pointer_cast<IValueCurrency>(Order->GetValues("amount"))->GetValue(), 12.34_cur);
    EXPECT_EQ(std::dynamic_pointer_cast<IValueInteger>(Order->GetValues("Qty"))->GetValue(), 7);
    EXPECT_EQ(std::dynamic_pointer_cast<IValueInt64>(Order->GetValues("AutoKey"))->GetValue(), int64_t(1) << 40);
    EXPECT_TRUE(std::dynamic_pointer_cast<IValueBoolean>(Order->GetValues("IsActive"))->GetValue());
    EXPECT_EQ(std::dynamic_pointer_cast<IValueDate>(Order->GetValues("DocDate"))->GetValue(), TDateTime::FromDate(QDate(2026, 12, 17)));
    EXPECT_EQ(Order->GetBlob("photo")->GetValue(), QByteArray("\x01\x02", 2));
    EXPECT_EQ(std::dynamic_pointer_cast<IValueString>(Order->GetValues("Code"))->GetValue(), "A");
    EXPECT_TRUE(Order->GetValues("UpdateStatus") != nullptr);

    // A null value object clears the field; reading it afterwards still yields an object, one
    // whose variant is null.
    Order->SetValues("Rate", nullptr);
    EXPECT_TRUE(Order->IsNull("Rate"));
    EXPECT_TRUE(Order->GetValues("Rate")->AsVariant().IsNull());
    // An unknown name is an error both for reading and for writing, never a null value.
    EXPECT_THROW(Order->GetValues("NoSuchField"), EUserError);
    EXPECT_THROW(Order->SetString("NoSuchField", "x"), EUserError);

    // A field marked as naming a script says of which kind.
    EXPECT_EQ(TRuleValue_ScriptName::KindOf(*Order, "rounding"), "PR_ROUNDING");
    EXPECT_EQ(TRuleValue_ScriptName::KindOf(*Order, "Code"), "");

    Order->Hide("amount");
    EXPECT_FALSE(Order->GetVisible("Amount"));
    Order->Show("AMOUNT");
    EXPECT_TRUE(Order->GetVisible("Amount"));
}

// Rules that treat a new row apart from an edited one ask the cursor which it
// is, also while their events run.
class TStateLogRule : public TRule_BO {
public:
    explicit TStateLogRule(std::shared_ptr<QStringList> log)
        : FLog(std::move(log))
    {
    }
    void DoAfterInsert(IBO& bo) override { Note(bo, "AfterInsert"); }
    void DoBeforeCancel(IBO& bo) override { Note(bo, "BeforeCancel"); }
    void DoAfterCancel(IBO& bo) override { Note(bo, "AfterCancel"); }
    void DoBeforePost(IBO& bo) override { Note(bo, "BeforePost"); }

private:
    void Note(IBO& bo, const char* event)
    {
        // The cursor state belongs to another interface of the same object, hence the cross-cast.
        // The result is used unchecked, so this rule may only be added to objects that are
        // controllers, as TStateBO is.
        const auto* c = dynamic_cast<IDataStoreController*>(&bo);
        *FLog << QStringLiteral("%1 %2%3").arg(QLatin1String(event)).arg(QChar(c->IsInserting() ? 'I' : '-')).arg(QChar(c->IsEditing() ? 'E' : '-'));
    }
    std::shared_ptr<QStringList> FLog;
};

class TStateBO : public TBO {
public:
    using TBO::TBO;
    std::shared_ptr<QStringList> Log = std::make_shared<QStringList>();

protected:
    // Only the logging rule is installed, without the base class's rules, so the log holds nothing
    // but the four events it overrides.
    void CreateRules(IRules& rules) override { rules.Add(std::make_shared<TStateLogRule>(Log)); }
};

TEST(BOState, TheCursorTellsAnInsertedRowFromAnEditedOne)
{
    const auto bo = std::make_shared<TStateBO>(TDataStore::New(NewOrders()));
    EXPECT_FALSE(bo->IsInserting());
    EXPECT_FALSE(bo->IsEditing());
    bo->Append();
    bo->SetString("Code", "C");
    bo->Post();
    // Writing to a posted row starts an edit by itself; there is no explicit Edit call.
    bo->SetString("Code", "C2");
    EXPECT_TRUE(bo->IsEditing());
    bo->Cancel();
    bo->Append();
    bo->Cancel();
    // Before-events see the state that is about to end and after-cancel sees browse. The edited
    // row therefore logs "BeforeCancel -E" and the appended one "BeforeCancel I-", while both
    // finish with "AfterCancel --".
    EXPECT_EQ(*bo->Log, QStringList({ "AfterInsert I-", "BeforePost I-", "BeforeCancel -E", "AfterCancel --", "AfterInsert I-", "BeforeCancel I-", "AfterCancel --" }));
}

TEST(BOState, AnUpdateHoldNeitherEditsNorPostsTheRow)
{
    const auto bo = std::make_shared<TStateBO>(TDataStore::New(NewOrders()));
    {
        // The hold works by scope: updating is on until the block closes. Unlike the end of a
        // BeginUpdate bracket, its end does not post.
        TBOUpdateHold hold(*bo);
        EXPECT_TRUE(bo->IsUpdating());
        EXPECT_FALSE(bo->IsEditing()); // a browsed row stays browsed
    }
    EXPECT_FALSE(bo->IsUpdating());
    bo->Append();
    {
        TBOUpdateHold hold(*bo);
        bo->SetString("Code", "N");
    }
    // The new row is still being entered: the hold's end posted nothing.
    EXPECT_TRUE(bo->IsInserting());
    // Any post caused by the hold would add a BeforePost entry here.
    EXPECT_EQ(*bo->Log, QStringList({ "AfterInsert I-" }));
}

TEST_F(BOTest, RulesActInTheOrderAdded)
{
    // One write runs three phases: the edit starts, every check of the field runs, then every
    // change event. No rule hears of the change until all checks have passed.
    Order->SetString("Code", "A2");
    EXPECT_EQ(Log(),
        QStringList(
            { "first:BeforeEdit", "second:BeforeEdit", "first:Validate Code=A2", "second:Validate Code=A2", "first:Change Code=A2", "second:Change Code=A2" }));
    Log().clear();
    Order->Post();
    EXPECT_EQ(Log(), QStringList({ "first:BeforePost", "second:BeforePost", "first:AfterPost", "second:AfterPost" }));

    Log().clear();
    Order->Append();
    // The defaults are filled between the before-insert and after-insert events, so after-insert
    // rules can already rely on them.
    EXPECT_EQ(Log(), QStringList({ "first:BeforeInsert", "second:BeforeInsert", "first:NewBO", "second:NewBO", "first:AfterInsert", "second:AfterInsert" }));
    Log().clear();
    Order->Cancel();
    EXPECT_EQ(Log(), QStringList({ "first:BeforeCancel", "second:BeforeCancel", "first:AfterCancel", "second:AfterCancel" }));
    EXPECT_EQ(Rows->RecordCount(), 2); // the appended row went with the cancel

    // Rules switched off: values go in unchecked, no event runs.
    Log().clear();
    Order->First();
    Order->DisableRules();
    // Disabling nests: after two calls, one enable still leaves the rules off, and only the second
    // brings them back.
    Order->DisableRules();
    Order->EnableRules();
    EXPECT_TRUE(Order->RulesDisabled());
    // TQtyRule would refuse 500. The post also happens before the last enable, so neither the
    // value nor the row is checked.
    Order->SetInteger("Qty", 500);
    Order->Post();
    Order->EnableRules();
    EXPECT_FALSE(Order->RulesDisabled());
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Order->GetInteger("Qty"), 500);
}

TEST_F(BOTest, TheUpdateBracketPostsOnceAtItsOutermostEnd)
{
    // Brackets nest and only the outermost end posts, so the two writes inside share one edit and
    // one post.
    Order->BeginUpdate();
    Order->BeginUpdate();
    EXPECT_TRUE(Order->IsUpdating());
    Order->SetString("Code", "X");
    Order->SetInteger("Qty", 3);
    Order->EndUpdate();
    EXPECT_TRUE(Order->IsUpdating());
    EXPECT_FALSE(Log().contains("first:BeforePost"));
    Order->EndUpdate();
    EXPECT_FALSE(Order->IsUpdating());
    EXPECT_EQ(Log().count("first:BeforePost"), 1);
    EXPECT_EQ(Log().count("first:BeforeEdit"), 1);
    EXPECT_EQ(Rows->UpdateStatus(), TUpdateStatus::Modified);
    // The old value comes from the baseline merged in NewOrders, not from the last write.
    EXPECT_EQ(Rows->OldValue("Code").AsString(), "A");
    // The field must agree with the dataset's own status, since rules and callers can read it like
    // any other field.
    EXPECT_EQ(Order->GetInteger("UpdateStatus"), int(TUpdateStatus::Modified));
    EXPECT_TRUE(Order->Modified());
}

// A value refused before it is taken and one refused after both leave the
// field as it was; a refused post leaves the row in edit with what the user
// typed, and goes through once corrected.
TEST_F(BOTest, ARefusingRuleAbortsWithItsMessage)
{
    try {
        // 101 is stopped in validation, so Qty is still null, as the fixture left it.
        Order->SetInteger("Qty", 101);
        // Reached only if nothing was thrown; without it the test would pass when the rule accepts
        // the value.
        FAIL() << "accepted";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Qty above 100");
    }
    EXPECT_TRUE(Order->IsNull("Qty"));
    Order->SetInteger("Qty", 100);

    // This refusal comes after the value was stored, so the check that follows proves the
    // restoring of 10.5, not merely that nothing was written.
    EXPECT_THROW(Order->SetCurrency("Amount", 1000.01_cur), EUserError);
    EXPECT_EQ(Order->GetCurrency("Amount"), 10.5_cur);
    Order->SetCurrency("Amount", 1000_cur);

    Order->SetString("Code", " ");
    // The row is already in edit when the bracket opens; closing it attempts the post, so the
    // rule's error comes out of EndUpdate.
    Order->BeginUpdate();
    try {
        Order->EndUpdate();
        FAIL() << "posted";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Code cannot leave blank");
    }
    EXPECT_FALSE(Log().contains("first:AfterPost"));
    EXPECT_EQ(Order->GetString("Code"), " ");
    EXPECT_TRUE(Order->Modified());
    // Moving on tries the post again and is refused the same way.
    EXPECT_THROW(Order->Next(), EUserError);
    // Rows count from 0 here: the refused post also stopped the move, and the cursor stays on
    // order A.
    EXPECT_EQ(Rows->RecNo(), 0);

    Order->SetString("Code", "A1");
    Order->Post();
    EXPECT_TRUE(Log().contains("first:AfterPost"));
    // Values accepted before the refused posts survive them and are stored by the post that
    // finally succeeds.
    EXPECT_EQ(Order->GetInteger("Qty"), 100);
    EXPECT_EQ(Order->GetCurrency("Amount"), 1000_cur);
}

TEST_F(BOTest, DetailsFollowTheirMasterRowByRow)
{
    auto lines = Order->Find("lines");
    ASSERT_NE(lines, nullptr);
    // Find hands back the same detail object each time, whatever the spelling, so pointers to it
    // stay comparable.
    EXPECT_EQ(Order->Find("Lines"), lines);
    EXPECT_EQ(Order->Find("NoSuchDetail"), nullptr);
    // A business object is not its own detail: "Main" is found from a line, not from the order.
    EXPECT_EQ(Order->Find("Main"), nullptr);
    EXPECT_EQ(lines->Find("Main"), Order);

    // Reads the lines through the detail's own cursor and leaves it at the end; callers that need
    // a particular line must position it again.
    auto walk = [&] {
        QStringList seen;
        auto c = IntfCast<IDataStoreController>(lines);
        for (c->First(); !c->Eof(); c->Next())
            seen << lines->GetFieldValue("Code").AsString() + lines->GetFieldValue("Seq").AsString();
        return seen.join(',');
    };
    EXPECT_EQ(walk(), "A1,A2");
    // The same detail object now shows B's lines; nothing has to be looked up again after the
    // master moves.
    Order->Next();
    EXPECT_EQ(walk(), "B1");

    // A new line takes its order's code; renaming the order renames every line.
    auto c = IntfCast<IDataStoreController>(lines);
    c->Append();
    EXPECT_EQ(lines->GetFieldValue("Code").AsString(), "B");
    lines->SetFieldValue("Seq", TVariant(2));
    // The new line is still unposted at this point, yet it must be renamed along with the posted
    // one, which gives "C1,C2".
    Order->SetString("Code", "C");
    Order->Post(); // posts the line first
    EXPECT_EQ(walk(), "C1,C2");
    Order->First();
    EXPECT_EQ(walk(), "A1,A2");

    c->DeleteAll();
    EXPECT_TRUE(lines->IsEmpty());
    EXPECT_FALSE(lines->IsFilled());
    // The deleted lines were part of the baseline, so they are kept as deletions to be sent, not
    // simply forgotten. The other order keeps its two lines.
    EXPECT_EQ(Rows->Detail("Lines")->DeletedCount(), 2);
    Order->Next();
    EXPECT_EQ(c->RecordCount(), 2);
}

// An order whose before-edit rule walks its lines, as a master that
// rebuilds a cache from its details does.
class TWalkingOrderRule : public TRule_BO {
public:
    explicit TWalkingOrderRule(std::shared_ptr<QStringList> walks)
        : FWalks(std::move(walks))
    {
    }
    // Moves the line cursor from end to end while a change to a line may be starting, which is the
    // disturbance the test below wants.
    void DoBeforeEdit(IBO& bo) override
    {
        const IBOPtr lines = bo.Find("Lines");
        const auto c = IntfCast<IDataStoreController>(lines);
        QStringList seen;
        for (c->First(); !c->Eof(); c->Next())
            seen << lines->GetFieldValue("Code").AsString() + lines->GetFieldValue("Seq").AsString();
        // Leaves the cursor on the first line, not where it was. A change to the second line must
        // still land there, so the caller's position has to be restored elsewhere.
        c->First();
        *FWalks << seen.join(',');
    }

private:
    std::shared_ptr<QStringList> FWalks;
};

class TWalkingOrderBO : public TBO {
public:
    using TBO::TBO;
    std::shared_ptr<QStringList> Walks = std::make_shared<QStringList>();

protected:
    void CreateRules(IRules& rules) override { rules.Add(std::make_shared<TWalkingOrderRule>(Walks)); }
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override { return std::make_shared<TLineBO>(store); }
};

// A change to a line puts its order into edit first: the order's rules see
// the lines as they were, and the change stays on the line it was made to.
TEST(BOMasterEdit, AChangeToALineEditsItsOrderFirst)
{
    const auto lineText = [](const IBOPtr& lines) {
        QStringList seen;
        const auto c = IntfCast<IDataStoreController>(lines);
        for (c->First(); !c->Eof(); c->Next())
            seen << lines->GetFieldValue("Code").AsString() + lines->GetFieldValue("Seq").AsString();
        return seen.join(',');
    };
    // Each case names a change made through the line object and the lines expected after the order
    // is posted, written as code and sequence.
    struct TCase {
        const char* Name;
        std::function<void(const IBOPtr&)> Change;
        const char* After;
    };
    const TCase cases[] = {
        { "append",
            [](const IBOPtr& lines) {
                IntfCast<IDataStoreController>(lines)->Append();
                lines->SetFieldValue("Seq", TVariant(3));
            },
            "A1,A2,A3" },
        { "edit the second line",
            [](const IBOPtr& lines) {
                const auto c = IntfCast<IDataStoreController>(lines);
                c->First();
                c->Next();
                // Expected "A1,A7": had the rule's walk moved the change to the first line, the
                // result would be "A7,A2".
                lines->SetFieldValue("Seq", TVariant(7));
            },
            "A1,A7" },
        { "delete the second line",
            [](const IBOPtr& lines) {
                const auto c = IntfCast<IDataStoreController>(lines);
                c->First();
                c->Next();
                c->Delete();
            },
            "A1" },
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Name);
        // Every case gets fresh rows and a fresh walk log, so one change cannot influence the
        // next.
        auto order = std::make_shared<TWalkingOrderBO>(TDataStore::New(NewOrders()));
        const IBOPtr lines = order->Find("Lines");
        t.Change(lines);
        EXPECT_TRUE(order->IsEditing());
        // Checks two things at once: the rule saw the lines before the change, and it ran a single
        // time, since a second walk would add another part after a bar.
        EXPECT_EQ(order->Walks->join('|'), "A1,A2");
        order->Post();
        EXPECT_EQ(lineText(lines), t.After);
    }
}

TEST_F(BOTest, ANewRecordTakesItsDefaultsAndAProvisionalKey)
{
    Order->Append();
    const int64_t first = Order->GetInt64("AutoKey");
    EXPECT_TRUE(TAutoKey::IsProvisional(first));
    EXPECT_TRUE(Order->GetBoolean("IsActive"));
    EXPECT_EQ(Order->GetInteger("Qty"), 1);
    Order->SetString("Code", "N");
    Order->Post();
    EXPECT_EQ(Order->GetInteger("UpdateStatus"), int(TUpdateStatus::Inserted));

    Order->Append();
    const int64_t second = Order->GetInt64("AutoKey");
    EXPECT_TRUE(TAutoKey::IsProvisional(second));
    // The first record is already posted with its provisional key, so a repeat would leave two
    // rows with one key.
    EXPECT_NE(first, second);
    // A new record refused on post can still be deleted.
    EXPECT_THROW(Order->Post(), EUserError);
    // The row is still being inserted after the refused post; deleting it leaves A, B and the
    // posted N, hence 3.
    IntfCast<IDataStoreController>(Order)->Delete();
    EXPECT_EQ(Rows->RecordCount(), 3);
    EXPECT_TRUE(Log().contains("first:AfterDelete"));
}

TEST(BOTableRules, DecimalFieldsAreCutToTheirScaleAndRefusedBeyondTheirPrecision)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddField(BODef("Units", TFieldType::Decimal, 8));
    ds->Append();
    class TUnitsBO : public TBO {
    public:
        using TBO::TBO;
        // Precision 18 with scale 8 leaves ten digits before the decimal point, so
        // 9999999999.99999999 is the largest value and 10000000000, with eleven, overflows.
        void CreateRules(IRules& rules) override { rules.Add("Units", std::make_shared<TBO_Rule_BcdField>(18, 8)); }
    };
    auto bo = std::make_shared<TUnitsBO>(TDataStore::New(ds));
    // Digits beyond the scale are cut toward zero, also for negatives: -2.000000019 gives
    // -2.00000001. The largest value must stay last, because the check after the loop expects the
    // refused write to leave it in place.
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        { "1.5", "1.50000000" },
        { "0.123456789", "0.12345678" },
        { "-2.000000019", "-2.00000001" },
        { "9999999999.99999999", "9999999999.99999999" },
    };
    for (const auto& c : cases) {
        bo->SetBcd("Units", TBcd::Parse(QString::fromLatin1(c.In)));
        EXPECT_EQ(bo->GetBcd("Units").ToString(), c.Out) << c.In;
    }
    EXPECT_THROW(bo->SetBcd("Units", TBcd::Parse(u"10000000000")), EOverflow);
    EXPECT_EQ(bo->GetBcd("Units").ToString(), "9999999999.99999999");
}

TEST(BOCatalog, KeysMatchWithoutCaseAndGoWithTheirUnregistration)
{
    const std::vector<QString> keys { "Test.Order.BO", "Test.Line.BO" };
    // Keys and factories are matched by position, so both lists must keep the same order and
    // length.
    TBOCatalog::Register(keys, { &NewBOOf<TOrderBO>, &NewBOOf<TLineBO> });
    const auto store = TDataStore::New(NewOrders());
    EXPECT_TRUE(std::dynamic_pointer_cast<TOrderBO>(TBOCatalog::New("test.order.bo", store)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TLineBO>(TBOCatalog::New("TEST.LINE.BO", store)));
    // Duplicates are recognised without regard to case, and the failed registration must not
    // replace the class already there, as the next lookup shows.
    EXPECT_THROW(TBOCatalog::Register({ "TEST.ORDER.BO" }, { &NewBOOf<TLineBO> }), EDuplicateKey);
    EXPECT_TRUE(std::dynamic_pointer_cast<TOrderBO>(TBOCatalog::New("Test.Order.BO", store)));
    // The catalog is shared by the whole process, so the test removes its keys; afterwards a
    // lookup gives null instead of an error.
    TBOCatalog::UnRegister(keys);
    EXPECT_FALSE(TBOCatalog::Contains("Test.Line.BO"));
    EXPECT_EQ(TBOCatalog::New("Test.Order.BO", store), nullptr);
    // Nothing on the host serves the key: the factory makes nothing.
    EXPECT_EQ(TBOFactory::New("Test.Order.BO", store), nullptr);
}

// A detail whose store names a business-object key no package serves is
// refused rather than handed out as a plain object without its rules.
TEST(BODetailKeys, ADetailKeyNoPackageServesIsRefused)
{
    const auto store = TDataStore::New(NewOrders());
    store->SetDetailBOKey("LINES", "Test.Unserved.Line.BO");
    EXPECT_EQ(store->DetailBOKey("lines"), "Test.Unserved.Line.BO");
    auto order = std::make_shared<TBO>(store);
    // The refusal comes when the detail is first asked for; creating the order itself succeeds.
    EXPECT_THROW(order->Find("Lines"), EUserError);
    // Without a key the detail is a plain business object on its rows.
    auto lines = std::make_shared<TBO>(TDataStore::New(NewOrders()))->Find("Lines");
    ASSERT_TRUE(lines);
    EXPECT_EQ(IntfCast<IDataStoreController>(lines)->RecordCount(), 2);
}

class TDirtyBO : public TBO {
public:
    using TBO::TBO;

protected:
    void CreateRules(IRules& rules) override
    {
        TBO::CreateRules(rules);
        rules.Add(std::make_shared<TBO_SetDirty_Rule>());
    }
};

// A record whose only change is in its details is marked dirty before the
// changes are sent, so it goes with them; a record without changes, or
// without the flag, is left as it is.
TEST(BOSetDirtyTest, ARecordWithChangedDetailsIsMarkedDirty)
{
    // Builds one order with one line, both merged as baseline, with or without the Dirty field
    // that the rule looks for.
    const auto rows = [](bool withFlag) {
        auto ds = TMemDataSet::New("Main");
        ds->AddField(BODef("Code", TFieldType::String));
        if (withFlag)
            ds->AddField(BODef("Dirty", TFieldType::Boolean));
        ds->AddDetail("Lines")->AddField(BODef("Seq", TFieldType::Integer));
        ds->Append();
        ds->SetValue("Code", "A");
        ds->Detail("Lines")->Append();
        ds->Detail("Lines")->SetValue("Seq", 1);
        ds->SetLogChanges(true);
        ds->MergeChangeLog();
        ds->First();
        return ds;
    };
    auto ds = rows(true);
    auto bo = std::make_shared<TDirtyBO>(TDataStore::New(ds));
    // Nothing has changed yet, so the flag stays null and the rows still hold no changes to send.
    bo->BeforeApplyUpdates();
    EXPECT_TRUE(bo->IsNull("Dirty"));
    EXPECT_FALSE(ds->HasChanges());

    auto lines = ds->Detail("Lines");
    // The line is edited directly on the dataset. Going through the business object would put the
    // order itself into edit and hide what is tested.
    lines->Edit();
    lines->SetValue("Seq", 2);
    lines->Post();
    bo->BeforeApplyUpdates();
    EXPECT_TRUE(bo->GetBoolean("Dirty"));
    // Setting the flag is itself a change to the order row, and that is what makes the row travel
    // with its lines.
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::Modified);

    auto plain = rows(false);
    auto noFlag = std::make_shared<TDirtyBO>(TDataStore::New(plain));
    plain->Detail("Lines")->Edit();
    plain->Detail("Lines")->SetValue("Seq", 3);
    plain->Detail("Lines")->Post();
    EXPECT_NO_THROW(noFlag->BeforeApplyUpdates());
    // Without the field the rule must do nothing: no error, and an order row that stays
    // unmodified.
    EXPECT_EQ(plain->UpdateStatus(), TUpdateStatus::Unmodified);
}

} // namespace

namespace {
// A quantity in hours, its minutes and its time of day, with the framework's
// conversions on each.
class TTimedBO : public TBO {
public:
    using TBO::TBO;
    void CreateRules(IRules& rules) override
    {
        // Units and Minutes each write the other, which would go round in circles if a rule's own
        // write triggered its partner. A time of day is turned into minutes and reaches Units
        // through the Minutes rule.
        rules.Add("Units", std::make_shared<TBO_Rule_Bcd2TimeMinute>("Minutes"));
        rules.Add("Minutes", std::make_shared<TBO_Rule_TimeMinute2Bcd>("Units"));
        rules.Add("Minutes", std::make_shared<TBO_Rule_TimeMinute>());
        rules.Add("AsTime", std::make_shared<TBO_Rule_Time2TimeMinute>("Minutes"));
    }
};

std::shared_ptr<TTimedBO> NewTimedBO()
{
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ BODef("Units", TFieldType::Decimal, 8), BODef("Minutes", TFieldType::Decimal, 8), BODef("AsTime", TFieldType::DateTime) });
    ds->Append();
    return std::make_shared<TTimedBO>(TDataStore::New(ds));
}
} // namespace

// Hours, minutes and a time of day stay in step whichever is typed; each
// conversion writes the other field once, and a time of day counts exactly
// (07:31 is 451 minutes, not 450.99999999 from a binary day fraction).
TEST(BOTimeRules, QuantityMinutesAndTimeOfDayStayInStep)
{
    auto bo = NewTimedBO();
    // The typed field must keep what was typed: 100 minutes give 1.66666666 hours, and converting
    // that back would spoil the 100. One object serves all cases, so each also proves that the
    // previous pair is fully replaced, down to zero.
    const struct {
        const char* Field;
        const char* Typed;
        const char* Units;
        const char* Minutes;
    } cases[] = {
        { "Units", "1.5", "1.5", "90" },
        { "Units", "0.333", "0.333", "19.98" },
        { "Minutes", "45", "0.75", "45" },
        { "Minutes", "100", "1.66666666", "100" },
        { "Minutes", "0", "0", "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        bo->SetBcd(c.Field, TBcd::Parse(QString::fromLatin1(c.Typed)));
        EXPECT_EQ(bo->GetBcd("Units"), TBcd::Parse(QString::fromLatin1(c.Units)));
        EXPECT_EQ(bo->GetBcd("Minutes"), TBcd::Parse(QString::fromLatin1(c.Minutes)));
    }
    // 30 December 1899 is day zero of this date type, leaving a pure time of day. 7 times 60 plus
    // 31 is 451 minutes, and 451 / 60 cut to eight decimals is 7.51666666.
    bo->SetDateTime("AsTime", TDateTime::EncodeDateTime(1899, 12, 30, 7, 31, 0));
    EXPECT_EQ(bo->GetBcd("Minutes"), TBcd(451));
    EXPECT_EQ(bo->GetBcd("Units"), TBcd::Parse(u"7.51666666"));
    EXPECT_EQ(TBO_Rule_Time2TimeMinute::MinutesOf(TDateTime::EncodeDateTime(1899, 12, 30, 7, 30, 0)), TBcd(450));
    // A rule's own write leaves the paired rule out, as an update bracket does.
    TBORuleWrite::Set(*bo, "Units", TVariant(TBcd(3)));
    EXPECT_EQ(bo->GetBcd("Minutes"), TBcd(451));
    EXPECT_FALSE(BORuleWriting(*bo));
}

// A detail kept inside a group row is found by its own name, follows its
// master's row and knows its master.
TEST(BODetails, ADetailInsideAGroupIsFoundByItsName)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddField(BODef("Code", TFieldType::String));
    // Lines sits two levels down, under the group G, though callers ask the order for it directly.
    ds->AddDetail("G")->AddDetail("Lines")->AddField(BODef("Seq", TFieldType::Integer));
    for (const auto& [code, lines] : { std::pair<const char*, int> { "A", 2 }, { "B", 1 } }) {
        ds->Append();
        ds->SetValue("Code", code);
        auto group = ds->Detail("G");
        // The group needs a row of its own in each order before lines can be added beneath it.
        group->Append();
        auto d = group->Detail("Lines");
        for (int seq = 1; seq <= lines; ++seq) {
            d->Append();
            d->SetValue("Seq", seq);
        }
    }
    ds->First();
    auto order = std::make_shared<TBO>(TDataStore::New(ds));
    const IBOPtr lines = order->Find("lines");
    ASSERT_TRUE(lines);
    // The group is skipped on the way up as well: the line's master business object is the order.
    EXPECT_EQ(lines->Find("Main"), order);
    EXPECT_EQ(order->Find("Lines"), lines);
    EXPECT_EQ(IntfCast<IDataStoreController>(lines)->RecordCount(), 2);
    order->Next();
    EXPECT_EQ(IntfCast<IDataStoreController>(lines)->RecordCount(), 1);
    EXPECT_EQ(order->Find("Nothing"), nullptr);
}

// A field's rules run as their list stands when the value is taken: a rule
// a check of the same field adds runs on that very change, each rule once;
// a field set again runs the list it now has, the same field's list never
// another's.
class TAddingCheck : public TRule_Value {
public:
    TAddingCheck(IRules*& rules, std::shared_ptr<QStringList> log)
        : FRules(rules)
        , FLog(std::move(log))
    {
    }
    void DoValidate(IBO&, const QString& field, TVariant&) override
    {
        // The flag is set before the rule is added, so the check adds one rule in its lifetime,
        // however often the field changes.
        if (!FAdded && FRules) {
            FAdded = true;
            FRules->Add(field, std::make_shared<TLogValueRule>("added", FLog));
        }
    }

private:
    // A reference to the owner's pointer, not a copy, so it follows the owner's Held; the owner
    // must outlive its rules.
    IRules*& FRules;
    std::shared_ptr<QStringList> FLog;
    bool FAdded = false;
};

class TAddingBO : public TBO {
public:
    TAddingBO(IDataStorePtr store, std::shared_ptr<QStringList> log)
        : TBO(std::move(store))
        , Log(std::move(log))
    {
    }
    std::shared_ptr<QStringList> Log;
    IRules* Held = nullptr;

protected:
    void CreateRules(IRules& rules) override
    {
        // Keeps the address of the rule list so that a check can extend it later, while the object
        // is in use.
        Held = &rules;
        // Added first, so the list grows while the checks of the same field are still being run.
        rules.Add("Qty", std::make_shared<TAddingCheck>(Held, Log));
        rules.Add("Qty", std::make_shared<TLogValueRule>("kept", Log));
        rules.Add("Code", std::make_shared<TLogValueRule>("code", Log));
    }
};

TEST(BORules, ARuleAddedByACheckRunsOnTheSameChange)
{
    auto log = std::make_shared<QStringList>();
    auto bo = std::make_shared<TAddingBO>(TDataStore::New(NewOrders()), log);
    bo->SetFieldValue("Qty", TVariant(3));
    // The added rule misses the validation pass already under way, so "added:Validate Qty=3" is
    // absent, but it is there for the change pass.
    EXPECT_EQ(log->join(u'|').toStdString(), "kept:Validate Qty=3|kept:Change Qty=3|added:Change Qty=3");
    log->clear();
    bo->SetFieldValue("qty", TVariant(4));
    bo->SetFieldValue("Code", TVariant(QStringLiteral("Z")));
    // The second write, spelled "qty", uses the grown list in both passes with each rule once, and
    // Code runs its own rule alone.
    EXPECT_EQ(log->join(u'|').toStdString(), "kept:Validate Qty=4|added:Validate Qty=4|kept:Change Qty=4|added:Change Qty=4|code:Validate Code=Z|code:Change Code=Z");
}

// Among several groups the one that holds the detail serves it, whether the
// master has a row (the row's group) or none (the groups' templates), a
// group's own detail name and a direct detail found before any group's.
TEST(BODetails, ADetailOfTheLaterOfSeveralGroupsIsFoundWithAndWithoutARow)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddField(BODef("Code", TFieldType::String));
    ds->AddDetail("G1")->AddDetail("Other")->AddField(BODef("Seq", TFieldType::Integer));
    ds->AddDetail("G2")->AddDetail("Lines")->AddField(BODef("Seq", TFieldType::Integer));
    ds->AddDetail("Notes")->AddField(BODef("Seq", TFieldType::Integer));
    {
        // With no order row there is no group row either, so the detail is found from the
        // structure alone and has no records. The block ends this object before the rows are
        // filled.
        auto order = std::make_shared<TBO>(TDataStore::New(ds));
        const IBOPtr lines = order->Find("LINES");
        ASSERT_TRUE(lines);
        EXPECT_EQ(IntfCast<IDataStoreController>(lines)->RecordCount(), 0);
        // The detail's store hangs under the group that holds it, whereas Notes, a direct detail,
        // hangs under the order's own store.
        EXPECT_EQ(lines->DataStore()->Master()->Rows()->Name(), QStringLiteral("G2"));
        EXPECT_EQ(order->Find("Notes")->DataStore()->Master(), order->DataStore());
    }
    ds->Append();
    ds->SetValue("Code", "A");
    // G1 gets a row too, so the search has to pass over a group that is present but does not hold
    // Lines.
    ds->Detail("G1")->Append();
    ds->Detail("G2")->Append();
    for (int seq = 1; seq <= 3; ++seq) {
        ds->Detail("G2")->Detail("Lines")->Append();
        ds->Detail("G2")->Detail("Lines")->SetValue("Seq", seq);
    }
    auto order = std::make_shared<TBO>(TDataStore::New(ds));
    const IBOPtr lines = order->Find("lines");
    ASSERT_TRUE(lines);
    EXPECT_EQ(IntfCast<IDataStoreController>(lines)->RecordCount(), 3);
    EXPECT_EQ(lines->DataStore()->Master()->Rows()->Name(), QStringLiteral("G2"));
    EXPECT_TRUE(order->Find("Other"));
    EXPECT_EQ(order->Find("Nothing"), nullptr);
}
