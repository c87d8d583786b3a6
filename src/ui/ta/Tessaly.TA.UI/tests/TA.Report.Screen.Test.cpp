// The attendance report data forms over what their processors publish:
// "Time Attendance Unassigned" names each transaction's reason and what was
// done with it, its times as clock times and its minutes as hours and
// minutes, with the count and the sums in the footer.

#include "TA.UI.Fixture.h"

#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "TA.Report.Forms.h"

namespace {

// A processor that publishes the rows it was given as "Main".
class TTAPublishedRows : public TDataProcessor {
public:
    explicit TTAPublishedRows(IMemDataSetPtr main) { GetDataItems().Add(QStringLiteral("Main"), std::move(main)); }
};

using AttendanceReportForms = TAScreens;

TEST_F(AttendanceReportForms, TheUnassignedViewNamesReasonsAndActions)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const auto& [name, type] : { std::pair { "Employee", TFieldType::String }, std::pair { "Name", TFieldType::String },
             std::pair { "TransDate", TFieldType::Date }, std::pair { "PostDate", TFieldType::Date }, std::pair { "TransType", TFieldType::Integer },
             std::pair { "StartTime", TFieldType::DateTime }, std::pair { "EndTime", TFieldType::DateTime },
             std::pair { "Duration", TFieldType::Integer }, std::pair { "BreakTime", TFieldType::Integer },
             std::pair { "Allowable", TFieldType::Integer }, std::pair { "AdjAllowable", TFieldType::Integer },
             std::pair { "PIType", TFieldType::String }, std::pair { "PICode", TFieldType::String } }) {
        TFieldDef def;
        def.Name = QLatin1String(name);
        def.DataType = type;
        def.Size = 40;
        main->AddField(def);
    }
    const struct {
        int TransType;
        const char* PIType;
        const char* Reason;
        const char* Action;
    } rows[] = {
        { 1, "OT", "OT", "Overtime" },
        { 2, "LV", "Late in", "Leave" },
        { 3, "UL", "Early out", "Unpaid Leave" },
        { 4, "CC", "Absent", "Cancelled" },
        { 5, "", "5", "Unassigned" }, // a type the view has no name for
        { 6, nullptr, "Time off", "Unassigned" },
        { 7, "XX", "Flexi Hours", "Unassigned" },
    };
    for (const auto& r : rows) {
        main->Append();
        main->SetValue("Employee", TVariant(QStringLiteral("E1")));
        main->SetValue("Name", TVariant(QStringLiteral("Person E1")));
        main->SetValue("TransDate", TVariant(D(2024, 3, 4)));
        main->SetValue("TransType", TVariant(r.TransType));
        main->SetValue("StartTime", TVariant(TDateTime::EncodeDateTime(2024, 3, 4, 18, 5, 0)));
        main->SetValue("EndTime", TVariant(TDateTime::EncodeDateTime(2024, 3, 4, 19, 35, 0)));
        main->SetValue("BreakTime", TVariant(15));
        main->SetValue("AdjAllowable", TVariant(75));
        main->SetValue("PIType", r.PIType ? TVariant(QString::fromLatin1(r.PIType)) : TVariant());
        main->Post();
    }
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.Transaction.DF"), nullptr));
    ASSERT_TRUE(form);
    auto* view = static_cast<TDF_TATransaction*>(form.get());
    EXPECT_EQ(view->windowTitle(), "Time Attendance Unassigned");
    view->Visit_DataProcessor(std::make_shared<TTAPublishedRows>(main));
    const TGridModel* model = view->Rows();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), int(std::size(rows)));
    const int reason = model->ColumnOf("TransType"), action = model->ColumnOf("PIType");
    for (int i = 0; i < model->RowCount(); ++i) {
        EXPECT_EQ(model->DisplayText(i, reason), QLatin1String(rows[i].Reason)) << i;
        EXPECT_EQ(model->DisplayText(i, action), QLatin1String(rows[i].Action)) << i;
    }
    EXPECT_EQ(model->DisplayText(0, model->ColumnOf("StartTime")), "06:05 pm");
    EXPECT_EQ(model->DisplayText(0, model->ColumnOf("AdjAllowable")), "1:15");
    EXPECT_EQ(model->FooterText(model->ColumnOf("Name")), "Count = 7");
    EXPECT_EQ(model->FooterText(model->ColumnOf("AdjAllowable")), "8:45");
    EXPECT_EQ(model->FooterText(model->ColumnOf("BreakTime")), "1:45");
    // What the user does not see at first: the groupings, the duration,
    // the system's claimable minutes.
    for (const char* hidden : { "Employee", "Duration", "Allowable", "Branch", "Remark" })
        if (const int c = model->ColumnOf(QLatin1String(hidden)); c >= 0)
            EXPECT_FALSE(model->Column(c).Visible) << hidden;
    view->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(view, QStringLiteral("TA.Transaction.DF"));
}

} // namespace
