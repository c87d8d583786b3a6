// The online calculator's address of each form year as text, from one
// worksheet whose every relief code carries its own amount (earlier months
// the code / 100, the pay month the code / 1000), so a key that reads the
// wrong code or a sum that counts one twice shows in the figure; the ends
// of the resident part by the reliefs claimed; the values of the head; the
// forms' admission; the token step of the browser host.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "Browser.Host.Fake.h"
#include "Errors.h"
#include "PaySheet.MVP.MY.OnlinePCB.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

// Ends in a slash because a form's page name, such as pcb_calc_2024.php?, is joined straight onto
// it, both here and in the addresses the tests expect.
const QString kOnlineBase = QStringLiteral("https://calc.example.test/pcb/");

// Builds the one worksheet behind the exact addresses. The form year and the residence are the
// only inputs, so two expected addresses differ only by what the form or the residence changes.
// Keep the amounts as they are unless the expected texts below are worked out again, since they
// are written out as literals.
IXMLStdTypePtr OnlineWorksheet(int year, bool resident)
{
    const IXMLStdTypePtr s = Newstd();
    s->Set_Stdyear(year);
    s->Set_Stdmonth(3);
    s->Set_Resident(resident);
    s->Set_Maritalstatus(QStringLiteral("M"));
    // The address takes its status from the digit after the "C". Here that is 3, and the ".KA2"
    // behind it does not disturb the reading.
    s->Set_Taxcategory(QStringLiteral("C3.KA2"));
    s->Set_Spousedisabled(true);
    // The counts feed separate keys of the resident's head, and one key adds two of them:
    // ankdip_ijzh=2 is the 1 of TC_2000_100 plus the 1 of TC_2500_100. A form that read only one
    // of the two would show 1.
    s->Set_TC_1000_100(2);
    s->Set_TC_1000_050(1);
    s->Set_TC_2000_100(1);
    s->Set_TC_2500_100(1);
    s->Set_TC_2500_050(1);
    s->Set_TC_3500_100(1);
    s->Set_Y(30000_cur);
    s->Set_K(3300_cur);
    // A trailing zero does not reach the address: 1200.50 is expected there as 1200.5, and the
    // 12.50 of the request as 12.5.
    s->Set_X(1200.50_cur);
    s->Set_LP(100_cur);
    s->Set_RIM(5000_cur);
    s->Set_Y1(5000_cur);
    s->Set_BIK(200_cur);
    s->Set_K1(550_cur);
    // Zakat and levy differ so that the rebate shows which of them a form counts: 25.25 is both
    // together, 20 is the zakat alone.
    s->Set_Zakat(20_cur);
    s->Set_Levy(5.25_cur);
    s->Set_Yt(1000_cur);
    s->Set_Kt(110_cur);
// The amount is read from the element name itself. Dropping the seven characters of "acc.TD." from
// a name like acc.TD.1001 leaves 1001, and 1001 / 100 gives 10.01. The mid() offset must stay
// equal to the length of the prefix passed to the field list below.
#define ONLINE_ACC(Prop, Elem, Type) s->Set_##Prop((Currency::Parse(QStringLiteral(Elem).mid(7)) / 100).ToCurrency());
// Here the prefix "TD." is three characters, and 1001 / 1000 gives 1.001. The other divisor keeps
// a code's pay-month figure apart from its figure for earlier months, so swapping the two months
// shows up as well.
#define ONLINE_TD(Prop, Elem, Type) s->Set_##Prop((Currency::Parse(QStringLiteral(Elem).mid(3)) / 1000).ToCurrency());
    TESSALY_STD_RELIEF_FIELDS(ONLINE_ACC, AccTD, "acc.TD.")
    TESSALY_STD_RELIEF_FIELDS(ONLINE_TD, TD, "TD.")
#undef ONLINE_ACC
#undef ONLINE_TD
    return s;
}

// Wraps a worksheet in a request that fills every identity number and each part of the additional
// pay, so a test can clear or change one field and see what takes its place.
TOnlinePCBRequest OnlineRequest(const IXMLStdTypePtr& info)
{
    TOnlinePCBRequest r;
    // The spaces and the ampersand are there for the encoding: the name must arrive as
    // Siti%20%26%20Co%20binti%20Ali, or the "&" would end the parameter early.
    r.Name = QStringLiteral("Siti & Co binti Ali");
    r.NewIC = QStringLiteral("850615-10-5566");
    r.OldIC = QStringLiteral("A123");
    r.Passport = QStringLiteral("P999");
    r.Method = std_Computerized;
    r.Info = info;
    // The three parts come to 762.50 and the worksheet's Yt is 1000, so the remainder sent as
    // st_lain_sms is 237.5. Changing any of these amounts, or Yt, changes that figure in both the
    // resident and the non-resident address.
    r.Bonus = 600_cur;
    r.Commission = 150_cur;
    r.Compensation = 12.50_cur;
    return r;
}

// The part of the address that residents and non-residents share. With the computerized method,
// statRes is 0 for a resident and 1 for a non-resident.
QString OnlineHead(int year, const char* lang, int statRes)
{
    // QString::arg replaces the lowest-numbered marker left and reads up to two digits, so the
    // encoded %20 and %26 count as markers 20 and 26. The three calls use up %1 (in both places),
    // %2 and %3 and leave the encoded name alone. A fourth arg() would overwrite every %20.
    return kOnlineBase + QStringLiteral("pcb_calc_%1.php?statwork=1&lang=%2&curr_year=%1&bulan=3&nama=Siti%20%26%20Co%20binti%20Ali"
                                        "&nopegdiri=850615-10-5566&stat_res=%3&")
                             .arg(year)
                             .arg(QLatin1String(lang))
                             .arg(statRes);
}

// The resident's keys between the shared head and the reliefs. Of these values only the rebate
// changes with the form year, so it is the one parameter. It is text, since the exact spelling of
// the number is under test.
QString OnlineResidentHead(const char* rebet)
{
    return QStringLiteral("status=3&indcacat=0&psgncacat=1&ankbwh18=2&ankbwh18_2=1&ankats18bljr=0&ankats18bljr_2=0&ankdip_ijzh=2"
                          "&ankdip_ijzh_2=1&ankcacat=0&ankcacat_2=0&ankcacatipt=1&ankcacatipt_2=0&saraanbersihterkumpul=30000"
                          "&kwspterkumpul=3300&pcb_sms_tlh_ptg=1200.5&jumtkmplzakat=0&sara_blnn=5000&st_mbb_sms=200&st_ntk_sms=0"
                          "&kwspsarabln=550&rebet_zakat_fitrah=%1&st_komisen_sms=150&st_bonus_sms=600&st_yrn_pgrh_sms=0"
                          "&st_pampasan_sms=12.5&st_lain_sms=237.5&kwsp_st=110&jum_saraan_kasar_tmbhn_tsms=1000&")
        .arg(QLatin1String(rebet));
}

const char* const kOnlineNonResident = "sara_blnn_nr=5000&st_bonus_sms_nr=600&st_komisen_sms_nr=150&st_yrn_pgrh_sms_nr=0"
                                       "&st_pampasan_sms_nr=12.5&st_lain_sms_nr=237.5&jum_saraan_kasar_tmbhn_tsms_nr=1000";

// Used for the 2019 and the 2020 form, which differ in the rebate but not in the reliefs. The pt_
// keys carry the earlier months (code / 100), the plain keys the pay month (code / 1000). Totals
// repeat amounts listed beside them: pt_periksa_jum=55 is 25 + 30. lp_lain=818.04 is the sum of
// the other pt_ amounts with that 55 left out, so 25 and 30 count once; with it the figure would
// be 873.04.
const char* const kOnlineReliefs2020 = "pt_ibubapa=10&pt_plpsnbapa=10.01&pt_plpsnibu=10.02&pt_alatskngnasas=15&pt_yp=20&pt_sukarubat=25"
                                       "&pt_periksapenuh=30&pt_periksa_jum=55&pt_sspn=45&pt_alimoni=55&pt_insnyawaA=60.01&pt_insnyawaB=60"
                                       "&pt_inspddkn=65&pt_anunity=63&pt_socso=80&pt_gayahidup=85&pt_penyusuan=90&pt_asuhan=95"
                                       "&lp_lain=818.04&pubat_ibubapa=1&plpsnbapa=1.001&plpsnibu=1.002&palat_skgn_asas=1.5&yrn_penddkn=2"
                                       "&pbelanja_ubat_penyakit=2.5&periksa_ubat_penuh=3&juma_b=5.5&tabungn_bersih_sspn=4.5"
                                       "&alimoni_isteri=5.5&insurannyawa_kwspA=6.001&insurannyawa_kwspB=6&insuran_pdidikan_pubatan=6.5"
                                       "&anunity=6.3&socso=8&gayahidup=8.5&penyusuan=9&asuhan=9.5"
                                       "&rad_plpsnprnt=1&rad_plpsnprnt1=1&pensionstat=0&pensionstatA=0";

// One form year with the parts of its address that vary by year: the language, the rebate as text,
// and the whole relief part up to the end of the address, including a closing "&" where the form
// has one.
struct TOnlineAddressCase {
    int Year;
    const char* Lang;
    const char* Rebet;
    const char* Reliefs;
};

// Lets GoogleTest show a failing case by its year instead of dumping the bytes of the struct. It
// is found by argument-dependent lookup, so it has to stay in the namespace of TOnlineAddressCase.
void PrintTo(const TOnlineAddressCase& c, std::ostream* os) { *os << c.Year; }

class OnlinePCBAddresses : public ::testing::TestWithParam<TOnlineAddressCase> { };

// The whole address of a resident and of a non-resident; a non-resident's
// differs between the forms only in the page and the language.
TEST_P(OnlinePCBAddresses, ResidentAndNonResidentAddressesAreExact)
{
    const TOnlineAddressCase& c = GetParam();
    const TOnlinePCBForm& form = TOnlinePCBForm::Of(c.Year);
    // The comparison covers the full string, so a key out of order, a missing separator or an
    // extra one fails just as a wrong amount does.
    EXPECT_EQ(OnlinePCBAddress(form, kOnlineBase, OnlineRequest(OnlineWorksheet(c.Year, true))),
        OnlineHead(c.Year, c.Lang, 0) + OnlineResidentHead(c.Rebet) + QLatin1String(c.Reliefs));
    // The relief amounts are still filled in on this worksheet; the expected text shows that none
    // of them is sent for a non-resident.
    EXPECT_EQ(OnlinePCBAddress(form, kOnlineBase, OnlineRequest(OnlineWorksheet(c.Year, false))),
        OnlineHead(c.Year, c.Lang, 1) + QLatin1String(kOnlineNonResident));
}

// Watch the life-insurance keys when copying a case. In 2020 to 2022 insurannyawa_kwspA is code
// 6001 and B is 6000; in 2023 and 2024 A is 6000, B is 6002, and C is their total, 6 + 6.002 =
// 12.002. 2018 has a single key without a letter. The 2022 text alone ends in "&". In lp_lain each
// earlier amount counts once: for 2024 the parts 10 + 10.03 go in, but not their total 20.03 as
// well.
INSTANTIATE_TEST_SUITE_P(FormYears, OnlinePCBAddresses,
    ::testing::Values(
        TOnlineAddressCase { 2024, "may", "25.25",
            "pt_ibubapaA=10&pt_ibubapaC=10.03&pt_ibubapa=20.03&pt_alatskngnasas=15&pt_ypa=20&pt_ypb=20.01&pt_yp=40.01&pt_sukarubat=25"
            "&pt_periksapenuh=30&pt_vaksin=30.01&pt_intervensi=30.02&pt_periksagigi=30.03&pt_periksa_jum=145.06&pt_sspn=45&pt_alimoni=55"
            "&pt_insnyawaA=60&pt_insnyawaB=60.02&pt_insnyawaC=120.02&pt_inspddkn=65&pt_anunity=63&pt_socso=80&pt_gayahidup=85&pt_sukan=50"
            "&pt_penyusuan=90&pt_asuhan=95&pt_electric=97&lp_lain=1065.12&pubat_ibubapaA=1&pubat_ibubapaC=1.003&pubat_ibubapa=2.003"
            "&palat_skgn_asas=1.5&yrn_penddkna=2&yrn_penddknb=2.001&yrn_penddkn=4.001&pbelanja_ubat_penyakit=2.5&periksa_ubat_penuh=3"
            "&vaksin=3.001&intervensi=3.002&periksa_gigi=3.003&juma_b=14.506&tabungn_bersih_sspn=4.5&alimoni_isteri=5.5"
            "&insurannyawa_kwspA=6&insurannyawa_kwspB=6.002&insurannyawa_kwspC=12.002&insuran_pdidikan_pubatan=6.5&anunity=6.3&socso=8"
            "&gayahidup=8.5&sukan=5&penyusuan=9&asuhan=9.5&electric=9.7" },
        TOnlineAddressCase { 2023, "eng", "25.25",
            "pt_ibubapa=10&pt_alatskngnasas=15&pt_ypa=20&pt_ypb=20.01&pt_yp=40.01&pt_sukarubat=25&pt_periksapenuh=30&pt_vaksin=30.01"
            "&pt_intervensi=30.02&pt_periksa_jum=115.03&pt_sspn=45&pt_alimoni=55&pt_insnyawaA=60&pt_insnyawaB=60.02&pt_insnyawaC=120.02"
            "&pt_inspddkn=65&pt_anunity=63&pt_socso=80&pt_gayahidup=85&pt_sukan=50&pt_penyusuan=90&pt_asuhan=95&pt_electric=97"
            "&lp_lain=1025.06&pubat_ibubapa=1&palat_skgn_asas=1.5&yrn_penddkna=2&yrn_penddknb=2.001&yrn_penddkn=4.001"
            "&pbelanja_ubat_penyakit=2.5&periksa_ubat_penuh=3&vaksin=3.001&intervensi=3.002&juma_b=11.503&tabungn_bersih_sspn=4.5"
            "&alimoni_isteri=5.5&insurannyawa_kwspA=6&insurannyawa_kwspB=6.002&insurannyawa_kwspC=12.002&insuran_pdidikan_pubatan=6.5"
            "&anunity=6.3&socso=8&gayahidup=8.5&sukan=5&penyusuan=9&asuhan=9.5&electric=9.7" },
        TOnlineAddressCase { 2022, "eng", "25.25",
            "pt_ibubapa=10&pt_alatskngnasas=15&pt_ypa=20&pt_ypb=20.01&pt_yp=40.01&pt_sukarubat=25&pt_periksapenuh=30&pt_vaksin=30.01"
            "&pt_periksa_jum=85.01&pt_sspn=45&pt_alimoni=55&pt_insnyawaA=60.01&pt_insnyawaB=60&pt_inspddkn=65&pt_anunity=63&pt_socso=80"
            "&pt_gayahidup=85&pt_sukan=50&pt_computer=40&pt_penyusuan=90&pt_asuhan=95&pt_lancong=96&pt_electric=97&lp_lain=1131.03"
            "&pubat_ibubapa=1&palat_skgn_asas=1.5&yrn_penddkna=2&yrn_penddknb=2.001&yrn_penddkn=4.001&pbelanja_ubat_penyakit=2.5"
            "&periksa_ubat_penuh=3&vaksin=3.001&juma_b=8.501&tabungn_bersih_sspn=4.5&alimoni_isteri=5.5&insurannyawa_kwspA=6.001"
            "&insurannyawa_kwspB=6&insuran_pdidikan_pubatan=6.5&anunity=6.3&socso=8&gayahidup=8.5&sukan=5&computer=4&penyusuan=9"
            "&asuhan=9.5&lancong=9.6&electric=9.7&pensionstat=0&pensionstatA=0&" },
        TOnlineAddressCase { 2021, "eng", "25.25",
            "pt_ibubapa=10&pt_plpsnbapa=10.01&pt_plpsnibu=10.02&pt_alatskngnasas=15&pt_ypa=20&pt_ypb=20.01&pt_yp=40.01&pt_sukarubat=25"
            "&pt_periksapenuh=30&pt_vaksin=30.01&pt_periksa_jum=85.01&pt_sspn=45&pt_alimoni=55&pt_insnyawaA=60.01&pt_insnyawaB=60"
            "&pt_inspddkn=65&pt_anunity=63&pt_socso=80&pt_gayahidup=85&pt_sukan=50&pt_penyusuan=90&pt_asuhan=95&pt_lancong=96"
            "&lp_lain=1014.06&pubat_ibubapa=1&plpsnbapa=1.001&plpsnibu=1.002&palat_skgn_asas=1.5&yrn_penddkna=2&yrn_penddknb=2.001"
            "&yrn_penddkn=4.001&pbelanja_ubat_penyakit=2.5&periksa_ubat_penuh=3&vaksin=3.001&juma_b=8.501&tabungn_bersih_sspn=4.5"
            "&alimoni_isteri=5.5&insurannyawa_kwspA=6.001&insurannyawa_kwspB=6&insuran_pdidikan_pubatan=6.5&anunity=6.3&socso=8"
            "&gayahidup=8.5&sukan=5&penyusuan=9&asuhan=9.5&lancong=9.6&rad_plpsnprnt=1&rad_plpsnprnt1=1&pensionstat=0&pensionstatA=0" },
        TOnlineAddressCase { 2020, "eng", "25.25", kOnlineReliefs2020 },
        TOnlineAddressCase { 2019, "eng", "20", kOnlineReliefs2020 },
        TOnlineAddressCase { 2018, "eng", "20",
            "pt_ibubapa=10&pt_plpsnbapa=10.01&pt_plpsnibu=10.02&pt_alatskngnasas=15&pt_yp=20&pt_sukarubat=25&pt_periksapenuh=30"
            "&pt_periksa_jum=55&pt_sspn=45&pt_alimoni=55&pt_insnyawa=60&pt_pnjmn_prumhn=70&pt_inspddkn=65&pt_anunity=63&pt_socso=80"
            "&pt_gayahidup=85&pt_penyusuan=90&pt_asuhan=95&lp_lain=828.03&pubat_ibubapa=1&plpsnbapa=1.001&plpsnibu=1.002"
            "&palat_skgn_asas=1.5&yrn_penddkn=2&pbelanja_ubat_penyakit=2.5&periksa_ubat_penuh=3&juma_b=5.5&tabungn_bersih_sspn=4.5"
            "&alimoni_isteri=5.5&insurannyawa_kwsp=6&insuran_pdidikan_pubatan=6.5&anunity=6.3&pnjmn_prumhn=7&socso=8&gayahidup=8.5"
            "&penyusuan=9&asuhan=9.5&rad_plpsnprnt=1&rad_plpsnprnt1=1&pensionstat=0&pensionstatA=0" }));

// The blocks closing a resident's part follow the parent and life-insurance
// reliefs claimed in either month.
TEST(OnlinePCBAddress, TheResidentPartEndsByTheReliefsClaimed)
{
    // Claims lists the reliefs set to 5, each with the month it is claimed in: true for earlier
    // months, false for the pay month. Ending is compared with the tail of the address only.
    struct TCase {
        int Year;
        std::vector<std::pair<int, bool>> Claims; // code, earlier months
        const char* Ending;
    };
    // Either parent code, 1001 or 1002, in either month brings both rad_ keys on the 2020 and 2021
    // forms. For the pension keys, code 6000 gives 0 even when 6001 is claimed too, while 6001
    // alone gives 1 on the 2022 form and no keys at all on the 2019 form. The 2024 form has
    // neither block, whatever is claimed.
    const std::vector<TCase> cases {
        { 2018, {}, "&penyusuan=0&asuhan=0" },
        { 2020, {}, "&penyusuan=0&asuhan=0" },
        { 2021, {}, "&asuhan=0&lancong=0" },
        { 2024, {}, "&asuhan=0&electric=0" },
        { 2020, { { 1002, false } }, "&asuhan=0&rad_plpsnprnt=1&rad_plpsnprnt1=1" },
        { 2021, { { 1001, true }, { 6000, false } }, "&lancong=0&rad_plpsnprnt=1&rad_plpsnprnt1=1&pensionstat=0&pensionstatA=0" },
        { 2019, { { 6001, true } }, "&penyusuan=0&asuhan=0" },
        { 2022, { { 6000, false } }, "&electric=0&pensionstat=0&pensionstatA=0&" },
        { 2022, { { 6001, true } }, "&electric=0&pensionstat=1&pensionstatA=1&" },
        { 2022, { { 6000, true }, { 6001, true } }, "&electric=0&pensionstat=0&pensionstatA=0&" },
        { 2024, { { 6000, true }, { 1001, true } }, "&asuhan=0&electric=0" },
    };
    for (const TCase& c : cases) {
        // A new worksheet for each case, not OnlineWorksheet, because that one fills every relief
        // and would bring on the closing blocks by itself.
        const IXMLStdTypePtr s = Newstd();
        s->Set_Stdyear(c.Year);
        s->Set_Resident(true);
        for (const auto& [code, acc] : c.Claims) {
            // Each code needs its own branch, as the setters are separate members. A new code in
            // the table without a branch here would set nothing, and the case would run as if the
            // relief were not claimed.
            if (code == 1001)
                (acc ? s->Set_AccTD1001(5_cur) : s->Set_TD1001(5_cur));
            if (code == 1002)
                (acc ? s->Set_AccTD1002(5_cur) : s->Set_TD1002(5_cur));
            if (code == 6000)
                (acc ? s->Set_AccTD6000(5_cur) : s->Set_TD6000(5_cur));
            if (code == 6001)
                (acc ? s->Set_AccTD6001(5_cur) : s->Set_TD6001(5_cur));
        }
        const QString address = OnlinePCBAddress(TOnlinePCBForm::Of(c.Year), kOnlineBase, OnlineRequest(s));
        EXPECT_TRUE(address.endsWith(QLatin1String(c.Ending))) << c.Year << " " << c.Claims.size() << ": " << address.right(90).toStdString();
    }
}

// Returns the value still percent-encoded, exactly as it stands in the address. A key that is
// present but empty gives an empty text, which stays distinct from "<absent>".
QString OnlineValue(const QString& address, const QString& key)
{
    // The leading "?" or "&" makes the key match as a whole. Without it, a search for electric
    // would stop at pt_electric=97 before reaching electric=9.7.
    const QRegularExpression value(QStringLiteral("[?&]%1=([^&]*)").arg(QRegularExpression::escape(key)));
    const QRegularExpressionMatch m = value.match(address);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<absent>");
}

// The head's values: whether earlier months count, the category with the
// marital status, the identity number taken, the residence and method.
TEST(OnlinePCBAddress, TheHeadValuesFollowTheSheet)
{
    // Change may alter the worksheet, the request or both before the address is built; afterwards
    // the single key is looked up and compared in its encoded form.
    struct TCase {
        const char* Name;
        std::function<void(IXMLStdType&, TOnlinePCBRequest&)> Change;
        const char* Key;
        const char* Value;
    };
    // Clears the four amounts that decide statwork. The relief amounts of earlier months stay
    // filled, so the "nothing earlier" case also shows that those alone do not turn statwork to 1.
    const auto zeroEarlier = [](IXMLStdType& s) {
        s.Set_Y(Currency());
        s.Set_K(Currency());
        s.Set_X(Currency());
        s.Set_LP(Currency());
    };
    // The identity number is the first that is not empty, in the order new IC, old IC, passport;
    // two spaces count as filled and are sent as %20%20. Category C3 gives status 3 with marital
    // status "M" but 4 with a small "m", so case matters, and an empty category gives 1. The
    // remainder is not held at zero: 1000 - 900 - 150 - 12.5 is sent as -62.5.
    const std::vector<TCase> cases {
        { "nothing earlier", [&](IXMLStdType& s, TOnlinePCBRequest&) { zeroEarlier(s); }, "statwork", "0" },
        { "only LP earlier", [&](IXMLStdType& s, TOnlinePCBRequest&) { zeroEarlier(s); s.Set_LP(0.01_cur); }, "statwork", "1" },
        { "C1", [](IXMLStdType& s, TOnlinePCBRequest&) { s.Set_Taxcategory(QStringLiteral("C1")); }, "status", "1" },
        { "C3 unmarried", [](IXMLStdType& s, TOnlinePCBRequest&) { s.Set_Maritalstatus(QStringLiteral("m")); }, "status", "4" },
        { "no C", [](IXMLStdType& s, TOnlinePCBRequest&) { s.Set_Taxcategory(QString()); }, "status", "1" },
        { "passport", [](IXMLStdType&, TOnlinePCBRequest& r) { r.NewIC.clear(); r.OldIC.clear(); }, "nopegdiri", "P999" },
        { "old IC", [](IXMLStdType&, TOnlinePCBRequest& r) { r.NewIC.clear(); }, "nopegdiri", "A123" },
        { "none", [](IXMLStdType&, TOnlinePCBRequest& r) { r.NewIC.clear(); r.OldIC.clear(); r.Passport.clear(); }, "nopegdiri", "" },
        { "blank new IC", [](IXMLStdType&, TOnlinePCBRequest& r) { r.NewIC = QStringLiteral("  "); }, "nopegdiri", "%20%20" },
        { "C-suite", [](IXMLStdType&, TOnlinePCBRequest& r) { r.Method = std_CSuite; }, "stat_res", "4" },
        { "REP", [](IXMLStdType&, TOnlinePCBRequest& r) { r.Method = std_ReturnExpertProgram; }, "stat_res", "2" },
        { "IRDA", [](IXMLStdType&, TOnlinePCBRequest& r) { r.Method = std_KnowledgeWorker_IRDA; }, "stat_res", "3" },
        { "bonus above Yt", [](IXMLStdType&, TOnlinePCBRequest& r) { r.Bonus = 900_cur; }, "st_lain_sms", "-62.5" },
        { "name", [](IXMLStdType&, TOnlinePCBRequest& r) { r.Name = QStringLiteral("Ah Kow=1&x"); }, "nama", "Ah%20Kow%3D1%26x" },
    };
    for (const TCase& c : cases) {
        const IXMLStdTypePtr s = OnlineWorksheet(2024, true);
        TOnlinePCBRequest r = OnlineRequest(s);
        // The request was built before this change and refers to the same worksheet, so what is
        // altered through *s still reaches the address.
        c.Change(*s, r);
        EXPECT_EQ(OnlineValue(OnlinePCBAddress(TOnlinePCBForm::Of(2024), kOnlineBase, r), QLatin1String(c.Key)), QLatin1String(c.Value)) << c.Name;
    }
    // A non-resident is sent none of the resident's keys.
    const QString nonResident = OnlinePCBAddress(TOnlinePCBForm::Of(2024), kOnlineBase, OnlineRequest(OnlineWorksheet(2024, false)));
    for (const char* key : { "status", "indcacat", "ankbwh18", "lp_lain", "electric", "rebet_zakat_fitrah" })
        EXPECT_EQ(OnlineValue(nonResident, QLatin1String(key)), "<absent>") << key;
    // A category that is not a digit after its "C" stops the address.
    const IXMLStdTypePtr bad = OnlineWorksheet(2024, true);
    // The exception matters because a fallback status would send the calculator a wrong category
    // without notice; an empty category, by contrast, is accepted above.
    bad->Set_Taxcategory(QStringLiteral("CX"));
    EXPECT_THROW(OnlinePCBAddress(TOnlinePCBForm::Of(2024), kOnlineBase, OnlineRequest(bad)), EConvertError);
}

// A form for each year from 2018 to 2024, read downwards: a later statute
// year fills in the newest until it has a form of its own.
TEST(OnlinePCBForms, EachFormAdmitsItsMethodsAndNamesItsPage)
{
    // Has to rise when a form for a later year is added; until then every later year is expected
    // to get the 2024 form.
    constexpr int kNewestForm = 2024;
    // Runs one year past the last the payroll processors know, so the fallback to the newest form
    // is exercised even if that last year has a form itself.
    for (int year = 2018; year <= TPayrollProcessorFactory::LastYear + 1; ++year) {
        const TOnlinePCBForm& form = TOnlinePCBForm::Of(year);
        const int own = std::min(year, kNewestForm);
        EXPECT_EQ(form.Year, own) << year;
        EXPECT_EQ(form.Page(), QStringLiteral("pcb_calc_%1.php?").arg(own));
        for (const TSTD2009 m : { std_None, std_TableFormula, std_Formula })
            EXPECT_FALSE(form.Admits(m)) << year << " " << int(m);
        for (const TSTD2009 m : { std_Computerized, std_ReturnExpertProgram, std_KnowledgeWorker_IRDA })
            EXPECT_TRUE(form.Admits(m)) << year << " " << int(m);
        // Tested against the year asked for, not the form's own year. Both give the same answer,
        // since later years fall back to the 2024 form, which admits the method too.
        EXPECT_EQ(form.Admits(std_CSuite), year >= 2023) << year;
        // Only the 2023 form carries a first period. Years that fall back to the 2024 form expect
        // 0, like the older forms.
        EXPECT_EQ(form.FirstPeriod, year == 2023 ? 202306 : 0) << year;
    }
}

TEST(OnlinePCBCalculator, TheBaseAddressIsHttpsOrLoopbackOnly)
{
    struct TCase {
        const char* Setting;
        const char* Base; // empty: refused
    };
    for (const TCase& c : { TCase { "https://calc.example.test/pcb", "https://calc.example.test/pcb/" },
             TCase { "https://calc.example.test/", "https://calc.example.test/" }, TCase { "http://127.0.0.1:8080/", "http://127.0.0.1:8080/" },
             TCase { "http://calc.example.test/", "" }, TCase { "ftp://calc.example.test/", "" }, TCase { "https://u:p@calc.example.test/", "" },
             TCase { "https://calc.example.test/?a=1", "" }, TCase { "file:///etc/passwd", "" }, TCase { "", "" } }) {
        // The setting is a process-wide environment variable, and the changing results require
        // BaseAddress to read it anew on each call; a value cached from the first case would fail
        // the next different one.
        qputenv("TESSALY_PCB_CALCULATOR", c.Setting);
        if (*c.Base)
            EXPECT_EQ(TOnlinePCBCalculator::BaseAddress(), QLatin1String(c.Base)) << c.Setting;
        else if (*c.Setting) {
            EXPECT_THROW(TOnlinePCBCalculator::BaseAddress(), EUserError) << c.Setting;
        }
    }
    // Removes the last setting so that later tests in the same process do not run with it. A
    // failed EXPECT does not leave the loop, so this line is still reached.
    qunsetenv("TESSALY_PCB_CALCULATOR");
}

// The page's answer to the token script, as the page's own match would give it.
QString OnlineTokenScript(const QString& script, const QString& page)
{
    // The script text must equal the host's to the letter. Any other script is answered with the
    // page's URL, as a quoted JSON string, which is what document.URL would give.
    if (script != QLatin1String("document.body.innerHTML.match(/csrf=\\w+/)"))
        return QStringLiteral("\"https://calc.example.test/pcb/index.php\"");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("csrf=[A-Za-z0-9_]+")).match(page);
    // A script result comes back as JSON: the match as an array with the whole match first, or
    // null when nothing matched. For csrf=abc_1 that is ["csrf=abc_1"].
    return m.hasMatch() ? QStringLiteral("[\"%1\"]").arg(m.captured(0)) : QStringLiteral("null");
}

// The host reads the start page's token once, after the first completed
// navigation whatever its outcome, and goes to the calculation address with
// it; a page without a token stays where it is.
TEST(WebPCBCalculator, TheStartPagesTokenJoinsTheCalculationAddress)
{
    const QString calculation = kOnlineBase + QStringLiteral("pcb_calc_2024.php?statwork=1&lang=may");
    struct TCase {
        const char* Page;
        bool LoadSucceeds;
        const char* Then; // empty: no second navigation
    };
    // The second case covers two things at once: a load reported as failed still has its token
    // read, and the token ends at the "-", so csrf=abc_1-9 gives csrf=abc_1. In the last case
    // "csrf=" has no character after it, which is no match.
    for (const TCase& c : { TCase { "<a href='x.php?csrf=abc_1'>go</a>", true, "&csrf=abc_1" },
             TCase { "<form>csrf=abc_1-9 x</form>", false, "&csrf=abc_1" }, TCase { "<p>no token</p>", true, "" },
             TCase { "<p>csrf=</p>", true, "" } }) {
        const auto host = std::make_shared<TFakeBrowserHost>();
        host->SetScriptHandler(OnlineTokenScript);
        // Attached before the first navigation, so that the completion of the start page is seen.
        TWebPCBCalculator::Attach(host, calculation);
        host->SetPage(kOnlineBase + QStringLiteral("index.php"), QLatin1String(c.Page));
        host->Navigate(QUrl(kOnlineBase + QStringLiteral("index.php")));
        EXPECT_TRUE(host->Scripts().isEmpty()) << "nothing runs before the page has loaded";
        ASSERT_TRUE(host->Complete(c.LoadSucceeds));
        // Two scripts run for each start page, first the URL and then the token search, and they
        // run even when the page turns out to hold no token.
        EXPECT_EQ(host->AnswerScripts(), 2) << c.Page;
        EXPECT_EQ(host->Scripts(), (QStringList { "document.URL", "document.body.innerHTML.match(/csrf=\\w+/)" }));
        QStringList navigations { kOnlineBase + QStringLiteral("index.php") };
        // The token is joined with "&" because the calculation address already has its query.
        if (*c.Then)
            navigations << calculation + QLatin1String(c.Then);
        EXPECT_EQ(host->Navigations(), navigations) << c.Page;
        // The calculation page's own load starts nothing again.
        host->Complete();
        EXPECT_EQ(host->AnswerScripts(), 0);
        EXPECT_EQ(host->Navigations(), navigations);
    }
}

TEST(WebPCBCalculator, OnlyATokenOfTheExpectedShapeIsTaken)
{
    struct TCase {
        const char* Json;
        const char* Token;
    };
    for (const TCase& c : { TCase { "[\"csrf=abc_1\"]", "csrf=abc_1" }, TCase { "null", "" }, TCase { "[]", "" }, TCase { "[42]", "" },
             TCase { "{\"0\":\"csrf=a\"}", "" }, TCase { "\"csrf=a\"", "" }, TCase { "[\"csrf=a&next=http://x\"]", "" },
             TCase { "[\"csrf=\"]", "" }, TCase { "[\"xcsrf=a\"]", "" }, TCase { "not json", "" }, TCase { "[\"csrf=a\n\"]", "" } })
        EXPECT_EQ(TWebPCBCalculator::TokenOf(QLatin1String(c.Json)), QLatin1String(c.Token)) << c.Json;
}

} // namespace
