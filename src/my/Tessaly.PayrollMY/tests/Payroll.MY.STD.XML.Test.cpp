// The monthly-tax-deduction worksheet: element names, the order of first
// writes, values written and read back, and reading documents.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include "Payroll.MY.STD.XML.h"

namespace {

// Collects the tag names of the root's child elements in document order. The root's attributes,
// such as version, are not children and so never appear here. Asking for the owner document also
// makes a new worksheet build it, so a call to this helper is not neutral in a test about unbuilt
// worksheets.
QStringList ElementNames(const IXMLStdTypePtr& std)
{
    QStringList names;
    for (QDomElement e = std->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

TEST(STDDocument, NewDocumentHoldsWhatIsWrittenInOrder)
{
    const auto std = Newstd();
    EXPECT_EQ(std->OwnerDocument().documentElement().tagName(), QStringLiteral("std"));
    EXPECT_TRUE(ElementNames(std).isEmpty());
    EXPECT_TRUE(std->XML().startsWith(QStringLiteral("<?xml version=\"1.0\"?>")));

    // The document was already asked for above, so these writes go into a built document. Values
    // held before the document exists are covered by NewWorksheetBuildsTheDocumentItsWritesMake.
    std->Set_Stdyear(2024);
    std->Set_Stdmonth(3);
    EXPECT_EQ(ElementNames(std), QStringList({ "stdyear", "stdmonth" }));

    // Order of first writes, whatever the order of the fields; rewriting an
    // element keeps its place and holds one text.
    std->Set_Stdnet(100_cur);
    // In the field list std.net comes last, so finding code after it can only come from the order
    // of writes.
    std->Set_Code("E001");
    std->Set_Stdyear(2025);
    EXPECT_EQ(ElementNames(std), QStringList({ "stdyear", "stdmonth", "std.net", "code" }));
    EXPECT_EQ(std->Get_Stdyear(), 2025);
    // One child node means the old text was replaced. Had the rewrite added a second text node,
    // the element would read 20242025.
    EXPECT_EQ(std->OwnerDocument().documentElement().firstChildElement("stdyear").childNodes().count(), 1);
    // Reading a field that was never written creates nothing.
    EXPECT_EQ(std->Get_Zakat(), 0_cur);
    EXPECT_FALSE(std->Get_Resident());
    EXPECT_EQ(std->Get_TC_1000_100(), 0);
    EXPECT_TRUE(std->Get_Name().isEmpty());
    // Still the four elements written above: the getters answered 0, false and empty text without
    // adding zakat, resident, TC_1000_100 or name.
    EXPECT_EQ(ElementNames(std).size(), 4);
}

TEST(STDDocument, ElementNamesOfTheFields)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the table can
    // hold one write per row. Names can't be derived from the setters by one rule: TD1000 becomes
    // TD.1000, while TC_3500_050 keeps its underscores.
    const struct {
        void (*write)(IXMLStdType&);
        const char* element;
    } cases[] = {
        { [](IXMLStdType& s) { s.Set_N(12_cur); }, "n" },
        { [](IXMLStdType& s) { s.Set_TD1000(1_cur); }, "TD.1000" },
        { [](IXMLStdType& s) { s.Set_TD9700(1_cur); }, "TD.9700" },
        { [](IXMLStdType& s) { s.Set_AccK(1_cur); }, "acc.K" },
        { [](IXMLStdType& s) { s.Set_AccTD6002(1_cur); }, "acc.TD.6002" },
        { [](IXMLStdType& s) { s.Set_Stdnormalnet(1_cur); }, "std.normal.net" },
        { [](IXMLStdType& s) { s.Set_Taxexemptedallowanceadditional(1_cur); }, "tax.exempted.allowance.additional" },
        { [](IXMLStdType& s) { s.Set_TaxP(1_cur); }, "tax.P" },
        { [](IXMLStdType& s) { s.Set_TC_3500_050(1); }, "TC_3500_050" },
        { [](IXMLStdType& s) { s.Set_Taxcategory("C1"); }, "taxcategory" },
        { [](IXMLStdType& s) { s.Set_Spousedisabled(true); }, "spousedisabled" },
        { [](IXMLStdType& s) { s.Set_VOLA(1_cur); }, "VOLA" },
        { [](IXMLStdType& s) { s.Set_K2N(1_cur); }, "K2N" },
        { [](IXMLStdType& s) { s.Set_Yt1(1_cur); }, "Yt1" },
    };
    // A new worksheet for each row lets the whole list be compared with one name, which also shows
    // that the setter writes no second element.
    for (const auto& c : cases) {
        const auto std = Newstd();
        c.write(*std);
        EXPECT_EQ(ElementNames(std), QStringList { QString::fromLatin1(c.element) });
    }
}

TEST(STDDocument, EveryFieldHasAnElementOfItsOwn)
{
    // Writing every field once gives one element per field, no two alike.
    const auto std = Newstd();
    int fields = 0;
// Expanded once per entry of the field list. Type() is the default value (zero, false or empty
// text), so the test also relies on defaults being written as elements and not skipped. A field
// added to the list changes the count expected below.
#define TESSALY_WRITE_FIELD(Prop, Elem, Type) \
    std->Set_##Prop(Type());                  \
    ++fields;
    TESSALY_STD_FIELDS(TESSALY_WRITE_FIELD)
#undef TESSALY_WRITE_FIELD
    EXPECT_EQ(fields, 131); // and the attribute "version"
    const QStringList names = ElementNames(std);
    // Two fields sharing an element name would rewrite one element and leave the list shorter than
    // the count. The set on the next line catches the other case, two separate elements with the
    // same tag.
    EXPECT_EQ(names.size(), fields);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), fields);
    EXPECT_EQ(names.first(), QStringLiteral("language"));
    EXPECT_EQ(names.last(), QStringLiteral("std.net"));
}

TEST(STDDocument, ValuesAreWrittenAsTextAndReadBack)
{
    const auto std = Newstd();
    std->Set_Version(3);
    std->Set_Y(1234.5_cur);
    std->Set_Children(1.5_cur);
    // The smallest step at four decimals, with a sign: it must come out as -0.0001 and not as
    // zero.
    std->Set_K(-0.0001_cur);
    std->Set_Resident(true);
    std->Set_Disabled(false);
    std->Set_TC_2000_050(2);
    std->Set_Name(QStringLiteral("Siti & Ahmad <Sdn. Bhd.>"));

    const QDomElement root = std->OwnerDocument().documentElement();
    // The version is kept as an attribute of the root, so it is looked up differently from the
    // fields below.
    EXPECT_EQ(root.attribute("version"), QStringLiteral("3"));
    EXPECT_EQ(root.firstChildElement("Y").text(), QStringLiteral("1234.5000"));
    EXPECT_EQ(root.firstChildElement("children").text(), QStringLiteral("1.5000"));
    EXPECT_EQ(root.firstChildElement("K").text(), QStringLiteral("-0.0001"));
    EXPECT_EQ(root.firstChildElement("resident").text(), QStringLiteral("true"));
    EXPECT_EQ(root.firstChildElement("disabled").text(), QStringLiteral("false"));
    EXPECT_EQ(root.firstChildElement("TC_2000_050").text(), QStringLiteral("2"));

    // Read back from the text of the document, as another reader would.
    QDomDocument copy;
    // Parsing the text gives a tree that shares no nodes with the first worksheet, so the name
    // with its & and < characters comes back only if it was escaped when written.
    ASSERT_TRUE(copy.setContent(std->XML()));
    const auto read = Getstd(copy);
    EXPECT_EQ(read->Get_Version(), 3);
    EXPECT_EQ(read->Get_Y(), 1234.5_cur);
    EXPECT_EQ(read->Get_Children(), 1.5_cur);
    EXPECT_EQ(read->Get_K(), -0.0001_cur);
    EXPECT_TRUE(read->Get_Resident());
    EXPECT_FALSE(read->Get_Disabled());
    EXPECT_EQ(read->Get_TC_2000_050(), 2);
    EXPECT_EQ(read->Get_Name(), QStringLiteral("Siti & Ahmad <Sdn. Bhd.>"));
}

// The same writes, in one order, into a worksheet.
void WriteSample(IXMLStdType& s)
{
    // The sample mixes an attribute, text that needs escaping, a negative amount, false, a rewrite
    // and an empty text, since each could differ between a worksheet that holds its values and one
    // bound to a document.
    s.Set_Stdyear(2024);
    s.Set_Version(2);
    s.Set_Maritalstatus(QStringLiteral("M & <S>"));
    s.Set_Y(1234.5_cur);
    s.Set_AccTD6002(-0.0001_cur);
    s.Set_Resident(true);
    s.Set_Spouseworking(false);
    s.Set_Stdnet(99.95_cur);
    s.Set_Y(7_cur); // a rewrite keeps its place
    s.Set_TC_1000_050(3);
    s.Set_Taxcategory(QString());
}

TEST(STDDocument, NewWorksheetBuildsTheDocumentItsWritesMake)
{
    // A new worksheet keeps values until its document is asked for; the
    // document then is the one the same writes make in a document directly.
    const auto fresh = Newstd();
    // Nothing has asked for the document yet, so the four reads below are answered from the values
    // the worksheet holds.
    WriteSample(*fresh);
    EXPECT_EQ(fresh->Get_Y(), 7_cur);
    EXPECT_EQ(fresh->Get_Version(), 2);
    EXPECT_EQ(fresh->Get_Maritalstatus(), QStringLiteral("M & <S>"));
    EXPECT_EQ(fresh->Get_TC_1000_050(), 3);

    QDomDocument doc;
    // The declaration and the empty root are made by hand because the two XML texts are compared
    // whole, header included.
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    doc.appendChild(doc.createElement(QStringLiteral("std")));
    const auto bound = Getstd(doc);
    WriteSample(*bound);
    EXPECT_EQ(fresh->XML(), bound->XML());
    // Eleven writes give nine elements: version is an attribute, and the second write of Y reuses
    // the first one's element.
    EXPECT_EQ(ElementNames(fresh), QStringList({ "stdyear", "maritalstatus", "Y", "acc.TD.6002", "resident", "spouseworking", "std.net",
                                       "TC_1000_050", "taxcategory" }));

    // Written after the document was built: still in place, new ones last.
    const auto built = Newstd();
    WriteSample(*built);
    // Called only for its effect of building the document; the text is dropped.
    built->XML();
    built->Set_Y(8_cur);
    built->Set_Zakat(1_cur);
    EXPECT_EQ(built->Get_Y(), 8_cur);
    EXPECT_EQ(ElementNames(built).last(), QStringLiteral("zakat"));
    EXPECT_EQ(ElementNames(built).count(QStringLiteral("Y")), 1);
}

TEST(STDDocument, DocumentChangedByItsHolder)
{
    // Once handed out, the document may change behind the worksheet's back:
    // it reads and writes what the document holds.
    const auto std = Newstd();
    WriteSample(*std);
    // A QDomDocument is a handle to a shared tree, so edits made through this copy are edits of
    // the worksheet's own document.
    QDomDocument doc = std->OwnerDocument();
    QDomElement root = doc.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("Y")));
    root.insertBefore(doc.createElement(QStringLiteral("X")), root.firstChild()).appendChild(doc.createTextNode(QStringLiteral("5")));
    // With its element removed, Y reads as a field that was never written, not as the 7 written
    // earlier.
    EXPECT_EQ(std->Get_Y(), 0_cur);
    EXPECT_EQ(std->Get_X(), 5_cur);
    // X already has an element, put there by the holder, which must be found and reused. Y has
    // lost its own, so its write counts as a first write and goes to the end.
    std->Set_X(6_cur);
    std->Set_Y(9_cur);
    EXPECT_EQ(root.firstChildElement(QStringLiteral("X")).text(), QStringLiteral("6.0000"));
    EXPECT_EQ(ElementNames(std).first(), QStringLiteral("X"));
    EXPECT_EQ(ElementNames(std).last(), QStringLiteral("Y"));
    EXPECT_EQ(ElementNames(std).count(QStringLiteral("X")), 1);
}

TEST(STDDocument, LoadingDocuments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary text stream flushes when its statement ends and the file closes when the
    // lambda returns, so the loader finds the full text. EXPECT is used because ASSERT can't
    // return from a lambda that gives a value.
    const auto write = [&](const QString& name, const QString& text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QTextStream(&f) << text;
        return f.fileName();
    };
    // Written by another program: more decimals, integer and Boolean spellings.
    const auto std = Loadstd(write("a.xml",
        "<std version=\"2\"><Y>100.123456</Y><X>7</X><K>0.00005</K><resident>1</resident><stdyear> 2024 </stdyear></std>"));
    // The reader is wider than the writer: it takes 1 for true, blanks around a number, a whole
    // number for an amount, and extra decimals, which it rounds to four.
    EXPECT_EQ(std->Get_Version(), 2);
    EXPECT_EQ(std->Get_Y(), 100.1235_cur);
    EXPECT_EQ(std->Get_X(), 7_cur);
    EXPECT_EQ(std->Get_K(), 0_cur); // half to even at four decimals
    EXPECT_TRUE(std->Get_Resident());
    EXPECT_EQ(std->Get_Stdyear(), 2024);

    // Loading itself fails for a file that isn't there, for text that isn't well-formed XML and
    // for a root other than std.
    EXPECT_THROW(Loadstd(dir.filePath("missing.xml")), EConvertError);
    EXPECT_THROW(Loadstd(write("b.xml", "<std><Y>1</std>")), EConvertError);
    EXPECT_THROW(Loadstd(write("c.xml", "<taxitems/>")), EConvertError);
    // Bad values don't stop the load. Each is converted when its getter is called, so the error
    // comes from the read: a decimal comma, a text for a number, a word that isn't a Boolean.
    const auto bad = Loadstd(write("d.xml", "<std><Y>1,0</Y><stdyear>x</stdyear><resident>yes</resident></std>"));
    EXPECT_THROW(bad->Get_Y(), EConvertError);
    EXPECT_THROW(bad->Get_Stdyear(), EConvertError);
    EXPECT_THROW(bad->Get_Resident(), EConvertError);
}

} // namespace
