/*
 * Checks the zakat document without any writer: a new one is empty, employees stay in the order
 * they were added, and header fields can be set by name. The by-name test sends text, a number and
 * a date through one setter and reads them back from the typed fields. It ends with the two ways
 * the setter refuses a call.
 */
#include <gtest/gtest.h>

#include "Payroll.MY.Zakat.h"

using namespace Zakat;

namespace {

TEST(ZakatDocument, ANewDocumentIsEmptyAndKeepsItsEmployeesInOrder)
{
    TZakatFormat doc;
    EXPECT_EQ(doc.DetailCount(), 0);
    const TZakatFormat_Header& h = doc.Header();
    EXPECT_TRUE(h.ID.isEmpty() && h.Code.isEmpty() && h.Name.isEmpty() && h.BankAccNo.isEmpty());
    EXPECT_EQ(h.PayMonth + h.PayYear + h.StatutoryBodyType, 0);
    EXPECT_TRUE(h.ValueDate.IsNull());

    TZakatFormat_Detail& first = doc.NewDetail();
    first.Name = "A";
    doc.NewDetail().Name = "B";
    doc.NewDetail().Name = "C";
    EXPECT_EQ(doc.DetailCount(), 3);
    // The reference was taken before B and C were added, so adding employees must not move those
    // already handed out.
    EXPECT_EQ(&doc.Details(0), &first);
    EXPECT_EQ(doc.Details(2).Name, "C");
    EXPECT_EQ(doc.Details(1).ZakatType, 0);
    EXPECT_EQ(doc.Details(1).Amount, Currency());
}

// An option frame's marked values reach the header field of the mark's name.
TEST(ZakatDocument, HeaderFieldsByName)
{
    TZakatFormat doc;
    TZakatFormat_Header& h = doc.Header();
    SetZakatHeaderField(h, ZakatAttribute("CorporateID"), TVariant("TESSALY"));
    SetZakatHeaderField(h, ZakatAttribute("BankAccNo"), TVariant("5140"));
    SetZakatHeaderField(h, ZakatAttribute("DebitDescription"), TVariant("Zakat"));
    SetZakatHeaderField(h, ZakatAttribute("StatutoryBodyType"), TVariant(7));
    SetZakatHeaderField(h, ZakatAttribute("ValueDate"), TVariant(TDateTime::EncodeDate(2024, 3, 5)));
    EXPECT_EQ(h.CorporateID, "TESSALY");
    EXPECT_EQ(h.BankAccNo, "5140");
    EXPECT_EQ(h.DebitDescription, "Zakat");
    EXPECT_EQ(h.StatutoryBodyType, 7);
    EXPECT_EQ(h.ValueDate, TDateTime::EncodeDate(2024, 3, 5));
    // Names are exact: another spelling is no field.
    EXPECT_THROW(SetZakatHeaderField(h, ZakatAttribute("corporateid"), TVariant("X")), EKeyNotFound);
    // The name is a field here but the text is no number, so the error is one of conversion, not
    // of lookup.
    EXPECT_THROW(SetZakatHeaderField(h, ZakatAttribute("PayYear"), TVariant("twenty")), EConvertError);
    EXPECT_EQ(h.CorporateID, "TESSALY");
}

} // namespace
