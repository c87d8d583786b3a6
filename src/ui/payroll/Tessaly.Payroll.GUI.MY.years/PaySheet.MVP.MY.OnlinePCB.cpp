/*
 * Sends the tax figures of one employee's pay to an online calculator by writing them into the
 * query of a web address and opening it. Tables, built on first use, say by layout year which keys
 * a form takes and which relief codes are summed under them; TOnlinePCBForm::Of picks the form and
 * OnlinePCBAddress writes the query from it and the worksheet. DoPrint ties this together: it
 * checks the method and period, finds and probes the calculator, gathers the request, asks the
 * user and only then opens the address. A false result from it means that nothing was opened. The
 * opener is one process-wide slot that a browser component can fill, and NewPrintPCBCommand picks
 * the print command for a layout year.
 */
#include "PaySheet.MVP.MY.OnlinePCB.h"

#include <QtGui/QDesktopServices>
#include <map>
#include <set>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "HR.BO.Employee.Intf.h"
#include "Net.Http.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "App.Settings.h"

namespace {

using TRelief = TOnlinePCBForm::TRelief;
using TCodes = std::vector<int>;

// The relief keys of two eras, one row a key in the order sent, with the
// codes each form of the era sums under it (none: the form does not send
// the key).
struct TOnlineReliefRow {
    // Sent as it stands, without percent-encoding, so it must be plain text that a query can hold.
    const char* Key;
    // True reads the "acc.TD." amounts, false the "TD." ones. In a table the true rows must form
    // one block ahead of the false ones, because OnlinePCBAddress writes "lp_lain" where the flag
    // changes.
    bool Acc;
    // Which year a column stands for depends on the table: here it is 2018 in OnlineReliefs2018
    // but 2024 in OnlineReliefs2022. TOnlineFormRow::Column makes the match.
    TCodes First;
    // 2019 and 2020 in the first table, 2023 in the second.
    TCodes Second;
    // 2021 in the first table, 2022 in the second.
    TCodes Third;
};

// The 2018 form, the 2019 and 2020 forms, the 2021 form.
const std::vector<TOnlineReliefRow>& OnlineReliefs2018()
{
    // A code may stand in several rows: in the third column 2000 goes out alone as "pt_ypa" and
    // again with 2001 as "pt_yp". A key's codes may also differ by column, so neither can be
    // worked out from the other. A code used here must be among the worksheet's relief fields, or
    // the lookup in OnlineReliefAmount fails.
    static const std::vector<TOnlineReliefRow> rows {
        { "pt_ibubapa", true, { 1000 }, { 1000 }, { 1000 } },
        { "pt_plpsnbapa", true, { 1001 }, { 1001 }, { 1001 } },
        { "pt_plpsnibu", true, { 1002 }, { 1002 }, { 1002 } },
        { "pt_alatskngnasas", true, { 1500 }, { 1500 }, { 1500 } },
        { "pt_ypa", true, {}, {}, { 2000 } },
        { "pt_ypb", true, {}, {}, { 2001 } },
        { "pt_yp", true, { 2000 }, { 2000 }, { 2000, 2001 } },
        { "pt_sukarubat", true, { 2500 }, { 2500 }, { 2500 } },
        { "pt_periksapenuh", true, { 3000 }, { 3000 }, { 3000 } },
        { "pt_vaksin", true, {}, {}, { 3001 } },
        { "pt_periksa_jum", true, { 2500, 3000 }, { 2500, 3000 }, { 2500, 3000, 3001 } },
        { "pt_sspn", true, { 4500 }, { 4500 }, { 4500 } },
        { "pt_alimoni", true, { 5500 }, { 5500 }, { 5500 } },
        { "pt_insnyawa", true, { 6000 }, {}, {} },
        { "pt_insnyawaA", true, {}, { 6001 }, { 6001 } },
        { "pt_insnyawaB", true, {}, { 6000 }, { 6000 } },
        { "pt_pnjmn_prumhn", true, { 7000 }, {}, {} },
        { "pt_inspddkn", true, { 6500 }, { 6500 }, { 6500 } },
        { "pt_anunity", true, { 6300 }, { 6300 }, { 6300 } },
        { "pt_socso", true, { 8000 }, { 8000 }, { 8000 } },
        { "pt_gayahidup", true, { 8500 }, { 8500 }, { 8500 } },
        { "pt_sukan", true, {}, {}, { 5000 } },
        { "pt_penyusuan", true, { 9000 }, { 9000 }, { 9000 } },
        { "pt_asuhan", true, { 9500 }, { 9500 }, { 9500 } },
        { "pt_lancong", true, {}, {}, { 9600 } },
        { "pubat_ibubapa", false, { 1000 }, { 1000 }, { 1000 } },
        { "plpsnbapa", false, { 1001 }, { 1001 }, { 1001 } },
        { "plpsnibu", false, { 1002 }, { 1002 }, { 1002 } },
        { "palat_skgn_asas", false, { 1500 }, { 1500 }, { 1500 } },
        { "yrn_penddkna", false, {}, {}, { 2000 } },
        { "yrn_penddknb", false, {}, {}, { 2001 } },
        { "yrn_penddkn", false, { 2000 }, { 2000 }, { 2000, 2001 } },
        { "pbelanja_ubat_penyakit", false, { 2500 }, { 2500 }, { 2500 } },
        { "periksa_ubat_penuh", false, { 3000 }, { 3000 }, { 3000 } },
        { "vaksin", false, {}, {}, { 3001 } },
        { "juma_b", false, { 2500, 3000 }, { 2500, 3000 }, { 2500, 3000, 3001 } },
        { "tabungn_bersih_sspn", false, { 4500 }, { 4500 }, { 4500 } },
        { "alimoni_isteri", false, { 5500 }, { 5500 }, { 5500 } },
        { "insurannyawa_kwsp", false, { 6000 }, {}, {} },
        { "insurannyawa_kwspA", false, {}, { 6001 }, { 6001 } },
        { "insurannyawa_kwspB", false, {}, { 6000 }, { 6000 } },
        { "insuran_pdidikan_pubatan", false, { 6500 }, { 6500 }, { 6500 } },
        { "anunity", false, { 6300 }, { 6300 }, { 6300 } },
        { "pnjmn_prumhn", false, { 7000 }, {}, {} },
        { "socso", false, { 8000 }, { 8000 }, { 8000 } },
        { "gayahidup", false, { 8500 }, { 8500 }, { 8500 } },
        { "sukan", false, {}, {}, { 5000 } },
        { "penyusuan", false, { 9000 }, { 9000 }, { 9000 } },
        { "asuhan", false, { 9500 }, { 9500 }, { 9500 } },
        { "lancong", false, {}, {}, { 9600 } },
    };
    return rows;
}

// The 2024 form, the 2023 form, the 2022 form.
const std::vector<TOnlineReliefRow>& OnlineReliefs2022()
{
    // The columns run from the newest form to the oldest, the reverse of the table above. Take
    // care with the insurance keys: "pt_insnyawaA" holds 6000 in the first two columns but 6001 in
    // the third, while "pt_insnyawaB" holds 6002 and then 6000.
    static const std::vector<TOnlineReliefRow> rows {
        { "pt_ibubapaA", true, { 1000 }, {}, {} },
        { "pt_ibubapaC", true, { 1003 }, {}, {} },
        { "pt_ibubapa", true, { 1000, 1003 }, { 1000 }, { 1000 } },
        { "pt_alatskngnasas", true, { 1500 }, { 1500 }, { 1500 } },
        { "pt_ypa", true, { 2000 }, { 2000 }, { 2000 } },
        { "pt_ypb", true, { 2001 }, { 2001 }, { 2001 } },
        { "pt_yp", true, { 2000, 2001 }, { 2000, 2001 }, { 2000, 2001 } },
        { "pt_sukarubat", true, { 2500 }, { 2500 }, { 2500 } },
        { "pt_periksapenuh", true, { 3000 }, { 3000 }, { 3000 } },
        { "pt_vaksin", true, { 3001 }, { 3001 }, { 3001 } },
        { "pt_intervensi", true, { 3002 }, { 3002 }, {} },
        { "pt_periksagigi", true, { 3003 }, {}, {} },
        { "pt_periksa_jum", true, { 2500, 3000, 3001, 3002, 3003 }, { 2500, 3000, 3001, 3002 }, { 2500, 3000, 3001 } },
        { "pt_sspn", true, { 4500 }, { 4500 }, { 4500 } },
        { "pt_alimoni", true, { 5500 }, { 5500 }, { 5500 } },
        { "pt_insnyawaA", true, { 6000 }, { 6000 }, { 6001 } },
        { "pt_insnyawaB", true, { 6002 }, { 6002 }, { 6000 } },
        { "pt_insnyawaC", true, { 6000, 6002 }, { 6000, 6002 }, {} },
        { "pt_inspddkn", true, { 6500 }, { 6500 }, { 6500 } },
        { "pt_anunity", true, { 6300 }, { 6300 }, { 6300 } },
        { "pt_socso", true, { 8000 }, { 8000 }, { 8000 } },
        { "pt_gayahidup", true, { 8500 }, { 8500 }, { 8500 } },
        { "pt_sukan", true, { 5000 }, { 5000 }, { 5000 } },
        { "pt_computer", true, {}, {}, { 4000 } },
        { "pt_penyusuan", true, { 9000 }, { 9000 }, { 9000 } },
        { "pt_asuhan", true, { 9500 }, { 9500 }, { 9500 } },
        { "pt_lancong", true, {}, {}, { 9600 } },
        { "pt_electric", true, { 9700 }, { 9700 }, { 9700 } },
        { "pubat_ibubapaA", false, { 1000 }, {}, {} },
        { "pubat_ibubapaC", false, { 1003 }, {}, {} },
        { "pubat_ibubapa", false, { 1000, 1003 }, { 1000 }, { 1000 } },
        { "palat_skgn_asas", false, { 1500 }, { 1500 }, { 1500 } },
        { "yrn_penddkna", false, { 2000 }, { 2000 }, { 2000 } },
        { "yrn_penddknb", false, { 2001 }, { 2001 }, { 2001 } },
        { "yrn_penddkn", false, { 2000, 2001 }, { 2000, 2001 }, { 2000, 2001 } },
        { "pbelanja_ubat_penyakit", false, { 2500 }, { 2500 }, { 2500 } },
        { "periksa_ubat_penuh", false, { 3000 }, { 3000 }, { 3000 } },
        { "vaksin", false, { 3001 }, { 3001 }, { 3001 } },
        { "intervensi", false, { 3002 }, { 3002 }, {} },
        { "periksa_gigi", false, { 3003 }, {}, {} },
        { "juma_b", false, { 2500, 3000, 3001, 3002, 3003 }, { 2500, 3000, 3001, 3002 }, { 2500, 3000, 3001 } },
        { "tabungn_bersih_sspn", false, { 4500 }, { 4500 }, { 4500 } },
        { "alimoni_isteri", false, { 5500 }, { 5500 }, { 5500 } },
        { "insurannyawa_kwspA", false, { 6000 }, { 6000 }, { 6001 } },
        { "insurannyawa_kwspB", false, { 6002 }, { 6002 }, { 6000 } },
        { "insurannyawa_kwspC", false, { 6000, 6002 }, { 6000, 6002 }, {} },
        { "insuran_pdidikan_pubatan", false, { 6500 }, { 6500 }, { 6500 } },
        { "anunity", false, { 6300 }, { 6300 }, { 6300 } },
        { "socso", false, { 8000 }, { 8000 }, { 8000 } },
        { "gayahidup", false, { 8500 }, { 8500 }, { 8500 } },
        { "sukan", false, { 5000 }, { 5000 }, { 5000 } },
        { "computer", false, {}, {}, { 4000 } },
        { "penyusuan", false, { 9000 }, { 9000 }, { 9000 } },
        { "asuhan", false, { 9500 }, { 9500 }, { 9500 } },
        { "lancong", false, {}, {}, { 9600 } },
        { "electric", false, { 9700 }, { 9700 }, { 9700 } },
    };
    return rows;
}

// Takes one column of a table as a form's relief list, keeping the row order, which becomes the
// order in the query. A row with an empty column is left out altogether, so its key is not sent
// even as zero: the 2018 form drops "pt_ypa" and "pt_ypb" but keeps "pt_yp" with 2000.
std::vector<TRelief> OnlineReliefsOf(const std::vector<TOnlineReliefRow>& rows, TCodes TOnlineReliefRow::*column)
{
    std::vector<TRelief> reliefs;
    for (const TOnlineReliefRow& row : rows)
        if (!(row.*column).empty())
            reliefs.push_back({ row.Key, row.Acc, row.*column });
    return reliefs;
}

// The forms by the layout year each starts in, read downwards: a later
// year fills in the newest form until a row of its own is added.
struct TOnlineFormRow {
    // Also becomes the form's Year, and with it the number in the page's name.
    int From;
    const char* Language;
    bool AdmitsCSuite;
    // The first pay period the form takes, as year times 100 plus month; 0 sets no limit.
    int FirstPeriod;
    // Whether "rebet_zakat_fitrah" carries the zakat and levy together or the zakat alone.
    bool ZakatWithLevy;
    // A function and not a reference, so that the table is built when first asked for and does not
    // depend on the order in which static objects are set up.
    const std::vector<TOnlineReliefRow>& (*Era)();
    // Which of the three code lists of that table belongs to this year.
    TCodes TOnlineReliefRow::*Column;
    // The choice of fixed text that may follow the reliefs at the end of the query.
    TOnlinePCBForm::TClosing Closing;
};

const std::vector<TOnlineFormRow>& OnlineFormRows()
{
    using C = TOnlinePCBForm::TClosing;
    // The years must ascend, since TOnlinePCBForm::Of takes the last row that is not later than
    // the year asked for. Two years may share a relief column and still need their own rows: 2019
    // and 2020 differ in the levy and in the page they name.
    static const std::vector<TOnlineFormRow> rows {
        { 2018, "eng", false, 0, false, OnlineReliefs2018, &TOnlineReliefRow::First, C::ParentAndPension },
        { 2019, "eng", false, 0, false, OnlineReliefs2018, &TOnlineReliefRow::Second, C::ParentAndPension },
        { 2020, "eng", false, 0, true, OnlineReliefs2018, &TOnlineReliefRow::Second, C::ParentAndPension },
        { 2021, "eng", false, 0, true, OnlineReliefs2018, &TOnlineReliefRow::Third, C::ParentAndPension },
        { 2022, "eng", false, 0, true, OnlineReliefs2022, &TOnlineReliefRow::Third, C::Pension },
        { 2023, "eng", true, 202306, true, OnlineReliefs2022, &TOnlineReliefRow::Second, C::None },
        { 2024, "may", true, 0, true, OnlineReliefs2022, &TOnlineReliefRow::First, C::None },
    };
    return rows;
}

TOnlinePCBForm OnlinePCBFormOf(const TOnlineFormRow& row)
{
    TOnlinePCBForm f;
    f.Year = row.From;
    f.Language = QLatin1String(row.Language);
    f.AdmitsCSuite = row.AdmitsCSuite;
    f.FirstPeriod = row.FirstPeriod;
    f.ZakatWithLevy = row.ZakatWithLevy;
    f.Reliefs = OnlineReliefsOf(row.Era(), row.Column);
    f.Closing = row.Closing;
    return f;
}

// The relief amounts of the worksheet by element name ("acc.TD.1000").
Currency OnlineReliefAmount(const IXMLStdType& info, int code, bool acc)
{
    using TGetter = Currency (IXMLStdType::*)() const;
    // Maps element names to getters, filled once from the worksheet's own field list, so that a
    // numeric code from the tables can reach a getter whose name is fixed at compile time.
    static const std::map<QString, TGetter> getters = [] {
        std::map<QString, TGetter> all;
// Prop is pasted into the getter's name and Elem is the key; Type is there because the field list
// passes three arguments.
#define TESSALY_ONLINE_RELIEF(Prop, Elem, Type) all.emplace(QStringLiteral(Elem), &IXMLStdType::Get_##Prop);
        TESSALY_STD_RELIEF_FIELDS(TESSALY_ONLINE_RELIEF, AccTD, "acc.TD.")
        TESSALY_STD_RELIEF_FIELDS(TESSALY_ONLINE_RELIEF, TD, "TD.")
#undef TESSALY_ONLINE_RELIEF
        return all;
    }();
    // Code 1000 gives "acc.TD.1000" with acc set and "TD.1000" without; the text must match the
    // element name exactly.
    const auto it = getters.find(QStringLiteral("%1%2").arg(acc ? QStringLiteral("acc.TD.") : QStringLiteral("TD.")).arg(code));
    // A miss means that a form table names a code the worksheet lacks, and there would be no
    // getter to call below.
    TESSALY_ASSERT(it != getters.end(), "a relief code the worksheet has");
    return (info.*(it->second))();
}

Currency OnlineReliefSum(const IXMLStdType& info, const TCodes& codes, bool acc)
{
    Currency sum;
    for (const int code : codes)
        sum = sum + OnlineReliefAmount(info, code, acc);
    return sum;
}

// The query as it is written: "key=value" pairs, each followed by "&" until
// the part that ends without one.
class TOnlineQuery {
public:
    // The head is the address up to and including its "?", so the first pair can follow at once.
    explicit TOnlineQuery(QString head)
        : FText(std::move(head))
    {
    }
    TOnlineQuery& Add(const char* key, const QString& value)
    {
        // The value goes in unencoded. That suits numbers and fixed words; free text has to go
        // through Text.
        FText += QLatin1String(key) + u'=' + value + u'&';
        return *this;
    }
    TOnlineQuery& Add(const char* key, int value) { return Add(key, QString::number(value)); }
    TOnlineQuery& Add(const char* key, Currency value) { return Add(key, value.ToString()); }
    // Encodes what would break the query apart: "A & B" becomes "A%20%26%20B", so the "&" cannot
    // start a new pair.
    TOnlineQuery& Text(const char* key, const QString& value) { return Add(key, QString::fromLatin1(QUrl::toPercentEncoding(value))); }
    // The last pair of a part: no "&" after it.
    void EndPart()
    {
        // The check leaves the head's "?" alone when no pair was added.
        if (FText.endsWith(u'&'))
            FText.chop(1);
    }
    // Adds the text as it is; after EndPart it must bring its own leading "&".
    void Append(const QString& text) { FText += text; }
    const QString& Result() const { return FText; }

private:
    QString FText;
};

// Residence is decided first: a non-resident gives 1 whatever the method, so std_CSuite gives 4
// for a resident only. Methods without a case of their own, std_Computerized among them, give 0.
int OnlineStatRes(bool resident, TSTD2009 method)
{
    if (!resident)
        return 1;
    switch (method) {
    case std_ReturnExpertProgram:
        return 2;
    case std_KnowledgeWorker_IRDA:
        return 3;
    case std_CSuite:
        return 4;
    default:
        return 0;
    }
}

} // namespace

const TOnlinePCBForm& TOnlinePCBForm::Of(int year)
{
    // Built once and kept, so the references handed out stay valid while the program runs.
    static const std::vector<TOnlinePCBForm> forms = [] {
        std::vector<TOnlinePCBForm> all;
        for (const TOnlineFormRow& row : OnlineFormRows())
            all.push_back(OnlinePCBFormOf(row));
        return all;
    }();
    // A year before the first row gets the oldest form, not an error.
    const TOnlinePCBForm* form = &forms.front();
    // There is no early exit: the last form that fits wins. For 2022 the loop passes 2018 to 2021
    // and stays on 2022; for 2026 it ends on 2024.
    for (const TOnlinePCBForm& f : forms)
        if (f.Year <= year)
            form = &f;
    return *form;
}

QString TOnlinePCBForm::Page() const
{
    // The number is the form's own year, not the pay year: a 2026 run on the 2024 form asks for
    // "pcb_calc_2024.php?". The closing "?" lets the query start right after it.
    return QStringLiteral("pcb_calc_%1.php?").arg(Year);
}

bool TOnlinePCBForm::Admits(TSTD2009 method) const
{
    // A method not listed here makes DoPrint return false before the calculator is contacted.
    return method == std_Computerized || method == std_ReturnExpertProgram || method == std_KnowledgeWorker_IRDA
        || (AdmitsCSuite && method == std_CSuite);
}

QString OnlinePCBAddress(const TOnlinePCBForm& form, const QString& base, const TOnlinePCBRequest& request)
{
    // Info must be set; DoPrint checks it before it calls.
    const IXMLStdType& s = *request.Info;
    TOnlineQuery q(base + form.Page());
    // One non-zero figure among these five is enough to send "statwork" as 1.
    const bool earlier = !s.Get_Y().IsZero() || !s.Get_K().IsZero() || !s.Get_X().IsZero() || !s.Get_Z().IsZero() || !s.Get_LP().IsZero();
    // The first identity that is not empty wins, in the order new IC, old IC, passport. With none
    // of them the key is still sent, with an empty value.
    const QString id = !request.NewIC.isEmpty() ? request.NewIC : !request.OldIC.isEmpty() ? request.OldIC : request.Passport;
    q.Add("statwork", earlier ? 1 : 0)
        .Add("lang", form.Language)
        .Add("curr_year", s.Get_Stdyear())
        .Add("bulan", s.Get_Stdmonth())
        .Text("nama", request.Name)
        .Text("nopegdiri", id)
        .Add("stat_res", OnlineStatRes(s.Get_Resident(), request.Method));
    // What is left of Yt after the four named kinds, so that the parts add up to the total sent:
    // Yt 5000 with commission 1000 and bonus 2000 leaves 2000.
    const Currency others = s.Get_Yt() - request.Commission - request.Bonus - request.Director - request.Compensation;
    // A non-resident's query ends here, with keys of its own in "_nr" and no tax category,
    // children, reliefs or closing text.
    if (!s.Get_Resident()) {
        q.Add("sara_blnn_nr", s.Get_Y1())
            .Add("st_bonus_sms_nr", request.Bonus)
            .Add("st_komisen_sms_nr", request.Commission)
            .Add("st_yrn_pgrh_sms_nr", request.Director)
            .Add("st_pampasan_sms_nr", request.Compensation)
            .Add("st_lain_sms_nr", others)
            .Add("jum_saraan_kasar_tmbhn_tsms_nr", s.Get_Yt());
        q.EndPart();
        return q.Result();
    }

    // Category 3 is sent as two statuses: it stays 3 when the marital status is "M" and becomes 4
    // otherwise. The other categories go out unchanged.
    int status = TPCBCategory::TaxCategoryOf(s.Get_Taxcategory());
    if (status == 3 && s.Get_Maritalstatus() != QLatin1String("M"))
        status = 4;
    // The child counts go in pairs: the plain key takes the "_100" count and its "_2" partner the
    // "_050" count. "ankdip_ijzh" joins two groups, so 1 under TC_2000 and 2 under TC_2500 send 3.
    q.Add("status", status)
        .Add("indcacat", s.Get_Disabled() ? 1 : 0)
        .Add("psgncacat", s.Get_Spousedisabled() ? 1 : 0)
        .Add("ankbwh18", s.Get_TC_1000_100())
        .Add("ankbwh18_2", s.Get_TC_1000_050())
        .Add("ankats18bljr", s.Get_TC_1500_100())
        .Add("ankats18bljr_2", s.Get_TC_1500_050())
        .Add("ankdip_ijzh", s.Get_TC_2000_100() + s.Get_TC_2500_100())
        .Add("ankdip_ijzh_2", s.Get_TC_2000_050() + s.Get_TC_2500_050())
        .Add("ankcacat", s.Get_TC_3000_100())
        .Add("ankcacat_2", s.Get_TC_3000_050())
        .Add("ankcacatipt", s.Get_TC_3500_100())
        .Add("ankcacatipt_2", s.Get_TC_3500_050())
        .Add("saraanbersihterkumpul", s.Get_Y())
        .Add("kwspterkumpul", s.Get_K())
        .Add("pcb_sms_tlh_ptg", s.Get_X())
        .Add("jumtkmplzakat", s.Get_Z())
        .Add("sara_blnn", s.Get_RIM())
        .Add("st_mbb_sms", s.Get_BIK())
        .Add("st_ntk_sms", s.Get_VOLA())
        .Add("kwspsarabln", s.Get_K1())
        .Add("rebet_zakat_fitrah", form.ZakatWithLevy ? s.Get_Zakat() + s.Get_Levy() : s.Get_Zakat())
        .Add("st_komisen_sms", request.Commission)
        .Add("st_bonus_sms", request.Bonus)
        .Add("st_yrn_pgrh_sms", request.Director)
        .Add("st_pampasan_sms", request.Compensation)
        .Add("st_lain_sms", others)
        .Add("kwsp_st", s.Get_Kt())
        .Add("jum_saraan_kasar_tmbhn_tsms", s.Get_Yt());

    // "lp_lain" sums each code of the single-code earlier-month keys once;
    // the keys that combine codes are not counted again.
    std::set<int> single;
    // A set, so a code that stands alone under two keys is still counted once. On the 2021 form
    // 2000 and 2001 enter through "pt_ypa" and "pt_ypb", and "pt_yp", which has both, is passed
    // over.
    for (const TRelief& r : form.Reliefs)
        if (r.Acc && r.Codes.size() == 1)
            single.insert(r.Codes.front());
    for (size_t i = 0; i < form.Reliefs.size(); ++i) {
        const TRelief& r = form.Reliefs[i];
        q.Add(r.Key, OnlineReliefSum(s, r.Codes, r.Acc));
        // Writes "lp_lain" straight after the last earlier-month relief and before the first
        // current one. The size is tested first so that the last entry never looks past the end of
        // the list.
        if (r.Acc && (i + 1 == form.Reliefs.size() || !form.Reliefs[i + 1].Acc))
            q.Add("lp_lain", OnlineReliefSum(s, TCodes(single.begin(), single.end()), true));
    }
    // Drops the last "&", which is why the closing texts below start with one.
    q.EndPart();

    // The earlier months and the current month together, so a relief claimed in either one sets
    // the flags below.
    const auto both = [&](int code) { return OnlineReliefAmount(s, code, true) + OnlineReliefAmount(s, code, false); };
    switch (form.Closing) {
    case TOnlinePCBForm::TClosing::ParentAndPension:
        // Either code is enough, as the two amounts are added before the test.
        if ((both(1001) + both(1002)).Sign() > 0)
            q.Append(QStringLiteral("&rad_plpsnprnt=1&rad_plpsnprnt1=1"));
        if (both(6000).Sign() > 0)
            q.Append(QStringLiteral("&pensionstat=0&pensionstatA=0"));
        break;
    case TOnlinePCBForm::TClosing::Pension:
        // 6000 is tested first: with amounts under both codes the flags are 0, and 1 needs an
        // amount under 6001 alone.
        if (both(6000).Sign() > 0)
            q.Append(QStringLiteral("&pensionstat=0&pensionstatA=0&"));
        else if (both(6001).Sign() > 0)
            q.Append(QStringLiteral("&pensionstat=1&pensionstatA=1&"));
        break;
    case TOnlinePCBForm::TClosing::None:
        break;
    }
    return q.Result();
}

QString TOnlinePCBCalculator::BaseAddressSetting()
{
    // The environment variable goes before the stored setting; one that holds only blanks counts
    // as not set.
    const QString env = qEnvironmentVariable("TESSALY_PCB_CALCULATOR").trimmed();
    if (!env.isEmpty())
        return env;
    // A missing setting comes back as empty text, which BaseAddress turns into an error.
    return TAppSettings::Open()->value(QStringLiteral("PCB/CalculatorAddress")).toString().trimmed();
}

QString TOnlinePCBCalculator::BaseAddress()
{
    const QString setting = BaseAddressSetting();
    if (setting.isEmpty())
        throw EUserError(QStringLiteral("The online PCB calculator's address is not set"));
    QUrl url(setting, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The base must have a host and no query or fragment, because page names and queries are
    // appended to it as text. User info is refused too. Plain http passes only for a loopback
    // host.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()
        || !(scheme == u"https" || (scheme == u"http" && THttpClient::IsLoopback(url))))
        throw EUserError(QStringLiteral("The online PCB calculator's address is not an https address"));
    // Fully encoded, so that the text can be parsed again in strict mode once a page name is
    // added.
    QString base = url.toString(QUrl::FullyEncoded);
    // Without the slash a base ending in "pcb" would run into the page name as
    // "pcbpcb_calc_2024.php".
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

bool TOnlinePCBCalculator::Probe(const QString& base)
{
    try {
        // Status 200 alone counts as present. The request asks for the index page and carries
        // nothing about the employee.
        return THttpClient::Get(QUrl(base + QStringLiteral("index.php"), QUrl::StrictMode), ProbeTimeoutMs).Status == 200;
    } catch (const EHttpError&) {
        // An HTTP failure is an ordinary "no" here; exceptions of other types go on to the caller.
        return false;
    }
}

namespace {
TOnlinePCBCalculator::TOpener& OnlinePCBOpener()
{
    // The one slot that SetOpener writes and Opener reads; it is empty until a component registers
    // itself.
    static TOnlinePCBCalculator::TOpener opener;
    return opener;
}
} // namespace

TOnlinePCBCalculator::TOpener TOnlinePCBCalculator::Opener()
{
    if (OnlinePCBOpener())
        return OnlinePCBOpener();
    // No embedded browser in this build: the session token is the browser's
    // to take, the address goes as it is.
    return [](const QUrl& calculation, const QUrl&) { QDesktopServices::openUrl(calculation); };
}

void TOnlinePCBCalculator::SetOpener(TOpener opener)
{
    // Replaces the earlier opener; passing an empty one brings back the desktop fallback.
    OnlinePCBOpener() = std::move(opener);
}

TCommand_Print_PCB_Online::TCommand_Print_PCB_Online(
    const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite, const TOnlinePCBForm& form)
    : TCommand_Print_PCB(id, bo, dockSite)
    , FForm(form)
{
}

bool TCommand_Print_PCB_Online::DoPrint(const IBOPtr& bo)
{
    // The casts and the two checks that follow stand outside the try block, so an exception from
    // them reaches the caller and is not turned into false.
    const IBO_PSPtr sheet = IntfCast<IBO_PS>(bo);
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(sheet->GetPayroll());
    const IMY_PayrollAttributePtr attributes = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    const TSTD2009 method = attributes->GetSTD2009();
    if (!FForm.Admits(method))
        return false;
    if (FForm.FirstPeriod) {
        const IPayrollFrequencyItemPtr frequency = payroll->GetFrequency();
        // For a form that starts at 202306, May 2023 gives 202305 and is refused, while June gives
        // 202306 and is taken.
        if (frequency->GetPayrollYear() * 100 + frequency->GetPayrollMonth() < FForm.FirstPeriod)
            return false;
    }
    // From here on the local worksheet stands in for whatever fails; the
    // failure is not shown, and neither the address nor what it carries is
    // told anywhere.
    try {
        const QString base = TOnlinePCBCalculator::BaseAddress();
        // Probed before the employee is loaded and the question is asked, so the user does not
        // have to agree to something that cannot be opened.
        if (!TOnlinePCBCalculator::Probe(base))
            return false;
        const IXMLStdTypePtr info = payroll->GetSTDInfo();
        // Without a worksheet there is nothing to send, and OnlinePCBAddress reads it unchecked.
        if (!info)
            return false;

        // Loads the employee's master record by the code on the pay sheet; the identity numbers
        // come from there, while the name is the pay sheet's own.
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, TAppSession::Broker(), QStringLiteral("HR.Employee.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(sheet->GetEmployee()));
        const IBO_HR_EMPPtr employee = IntfCast<IBO_HR_EMP>(binding->Load());

        TOnlinePCBRequest request;
        request.Name = sheet->GetName();
        request.NewIC = employee->GetNewIC();
        request.OldIC = employee->GetOldIC();
        request.Passport = employee->GetPassport();
        request.Method = method;
        request.Info = info;
        // These four have to be parts of the worksheet's Yt, because OnlinePCBAddress subtracts
        // them from it to get the remainder.
        request.Bonus = payroll->GetSameYear_Bonus();
        request.Commission = payroll->GetSameYear_Commission();
        request.Director = payroll->GetSameYear_Director();
        request.Compensation = payroll->GetSameYear_Taxable_Compensation();
        // Built before the question, so a failure while building it ends in false without
        // troubling the user.
        const QString address = OnlinePCBAddress(FForm, base, request);

        // Nothing about the employee goes to the calculator before this answer. Whatever is not
        // Yes returns false, just like a failure.
        if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, FormatResString(rc_OnlinePCBCalculatorSendsIdentity, { sheet->GetEmployee() }),
                qb_Yes | qb_No)
            != qb_Yes)
            return false;
        // The address is already percent-encoded and is parsed as such. The second address is the
        // index page that Probe reached, meant for an opener that needs a session first.
        TOnlinePCBCalculator::Opener()(
            QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode), QUrl(base + QStringLiteral("index.php"), QUrl::StrictMode));
        // Says that the address was handed to the opener, not that the page has loaded.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// Gives the command classes one common signature, so that the table below can hold them as plain
// function pointers.
template <class TCommand>
IMVPCommandPtr NewPrintCommand(const QString& id, const IDockSitePresenterPtr& dockSite)
{
    // The command starts without a business object; DoPrint gets the one to print as its argument.
    return std::make_shared<TCommand>(id, nullptr, dockSite);
}

// The print of each layout year from the year it starts in, read downwards.
struct TPrintPCBRow {
    int From;
    IMVPCommandPtr (*New)(const QString& id, const IDockSitePresenterPtr& dockSite);
};

// The years must ascend, as the last row that fits is taken. A class may return later:
// TCommand_Print_PCB_2012 serves 2012 to 2015, and from 2016 to 2017 the general
// TCommand_Print_PCB is used again.
const TPrintPCBRow kPrintPCBRows[] {
    { 2009, NewPrintCommand<TCommand_Print_PCB> },
    { 2012, NewPrintCommand<TCommand_Print_PCB_2012> },
    { 2016, NewPrintCommand<TCommand_Print_PCB> },
    { 2018, NewPrintCommand<TCommand_Print_PCB_2018> },
    { 2019, NewPrintCommand<TCommand_Print_PCB_2019> },
    { 2020, NewPrintCommand<TCommand_Print_PCB_2020> },
    { 2021, NewPrintCommand<TCommand_Print_PCB_2021> },
    { 2022, NewPrintCommand<TCommand_Print_PCB_2022> },
    { 2023, NewPrintCommand<TCommand_Print_PCB_2023> },
    { 2024, NewPrintCommand<TCommand_Print_PCB_2024> },
};

} // namespace

IMVPCommandPtr NewPrintPCBCommand(int layoutYear, const IDockSitePresenterPtr& dockSite)
{
    // Stays null for a layout year before 2009, and the caller then gets a null command that it
    // has to allow for.
    const TPrintPCBRow* row = nullptr;
    for (const TPrintPCBRow& r : kPrintPCBRows)
        if (r.From <= layoutYear)
            row = &r;
    // Makes a new command on each call, under the same id for every year, so callers can find it
    // by name without knowing the year.
    return row ? row->New(QStringLiteral("Print.PCB"), dockSite) : nullptr;
}
