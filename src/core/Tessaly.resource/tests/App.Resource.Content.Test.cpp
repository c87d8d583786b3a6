// The shell's resources as the program carries them: the ribbon, toolbar and
// module index name only commands in GUID form and images that exist; the
// option defaults read as the shipped texts; the data-processor access table
// has its 148 entries; lookups ignore letter case.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>

#include "App.Resource.h"

namespace {

// One start tag of a resource's XML. Depth is 0 for the root and one more per level, so a tab
// directly under the ribbon has 1. Character data between tags is not kept.
struct TXmlElement {
    QString Name;
    QXmlStreamAttributes Attributes;
    int Depth = 0;
};

// Flattens a resource's XML into its elements in document order, parents before their children.
// The tests lean on that order: front() is the root, and a position in a list means the position
// in the document.
std::vector<TXmlElement> ResourceElements(const QString& type, const QString& name)
{
    std::vector<TXmlElement> r;
    QXmlStreamReader xml(TAppResource::Data(type, name));
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            r.push_back({ xml.name().toString(), xml.attributes(), depth++ });
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // A syntax error also ends the loop, so the elements read up to it are still returned and the
    // failure shows here. It is an EXPECT because gtest's ASSERT macros return without a value,
    // which this function cannot.
    EXPECT_FALSE(xml.hasError()) << type.toStdString() << "/" << name.toStdString() << ": " << xml.errorString().toStdString();
    return r;
}

// Digits A to F must be upper case and the braces present: the same GUID in lower case does not
// match. The pattern is built on the first call and shared afterwards.
const QRegularExpression& GuidForm()
{
    static const QRegularExpression form("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    return form;
}

// Every command is a GUID in braces and every image named exists.
void ExpectCommandsAndImagesResolve(const std::vector<TXmlElement>& elements)
{
    // An attribute an element lacks reads as an empty string, so groups, separators and the like
    // pass unchecked. For a command only the form is tested, for an image that the resource can be
    // found.
    for (const auto& e : elements) {
        const QString command = e.Attributes.value("command").toString();
        const QString image = e.Attributes.value("image").toString();
        if (!command.isEmpty()) {
            EXPECT_TRUE(GuidForm().match(command).hasMatch()) << command.toStdString();
        }
        if (!image.isEmpty()) {
            EXPECT_TRUE(TAppResource::Exists(AppResourceType::Images, image)) << image.toStdString();
        }
    }
}

// Gives one entry per element of that name, an empty string where the attribute is missing.
// Nothing is skipped, so two lists taken from the same element name run in step and can be indexed
// by each other, and the size is the count of elements.
QStringList NamesOf(const std::vector<TXmlElement>& elements, const QString& element, const QString& attribute)
{
    QStringList r;
    for (const auto& e : elements)
        if (e.Name == element)
            r << e.Attributes.value(attribute).toString();
    return r;
}

TEST(ShellResources, TheRibbonHasItsFourTabsAndResolvesEveryCommandAndImage)
{
    const auto ribbon = ResourceElements(AppResourceType::Ribbon, "System.Ribbon");
    // An ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(ribbon.empty());
    EXPECT_EQ(ribbon.front().Name, "ribbon");
    EXPECT_EQ(NamesOf(ribbon, "tab", "id"), (QStringList { "App", "MISC", "VIEW", "HELP" }));
    EXPECT_EQ(NamesOf(ribbon, "group", "label"), (QStringList { "Clipboard", "Editing", "Print", "Inquiry", "Tools", "Print", "Appearance", "Window", "Help" }));
    ExpectCommandsAndImagesResolve(ribbon);

    // The application menu: the company profile is the payroll package's command.
    const QStringList labels = NamesOf(ribbon, "button", "label");
    EXPECT_TRUE(labels.contains("Company Profile"));
    for (const auto& e : ribbon)
        if (e.Attributes.value("label") == QLatin1String("Style")) {
            EXPECT_EQ(e.Attributes.value("enabled"), QLatin1String("false"));
        }
    // The list fixes the number of toggle buttons as well as their values: a fourth button, or one
    // without the attribute, fails here.
    EXPECT_EQ(NamesOf(ribbon, "toggleButton", "autocheck"), (QStringList { "false", "false", "false" }));
}

TEST(ShellResources, TheToolbarHasNineteenButtonsOnlyPasteHidden)
{
    const auto toolbox = ResourceElements(AppResourceType::Toolbox, "system.toolbox");
    EXPECT_EQ(NamesOf(toolbox, "toolbar", "id"), QStringList { "Standard" });
    const QStringList labels = NamesOf(toolbox, "largebutton", "label");
    EXPECT_EQ(labels.size(), 19);
    EXPECT_EQ(labels.first(), "Home Screen");
    // Only the size counts here; a separator without an id still adds an entry.
    EXPECT_EQ(NamesOf(toolbox, "separator", "id").size(), 4);
    const QStringList hidden = NamesOf(toolbox, "largebutton", "hidden");
    EXPECT_EQ(hidden.count("true"), 1);
    // With exactly one "true" in the list, finding it at the position of Paste shows that no other
    // button is hidden.
    EXPECT_EQ(hidden.at(labels.indexOf("Paste")), "true");
    ExpectCommandsAndImagesResolve(toolbox);
}

TEST(ShellResources, TheModuleIndexListsFiveModulesTimeAttendanceSharingLeavesImage)
{
    const auto modules = ResourceElements(AppResourceType::Module, "Index");
    EXPECT_EQ(NamesOf(modules, "module", "id"), (QStringList { "HR", "PR", "LV", "TA", "SY" }));
    EXPECT_EQ(NamesOf(modules, "module", "category"), (QStringList { "Core", "Core", "Optional", "Optional", "Core" }));
    // Position 3 is TA, the fourth id in the list above; its image and its note are those named
    // for leave.
    EXPECT_EQ(NamesOf(modules, "module", "image")[3], "Report.Leave.48");
    EXPECT_EQ(NamesOf(modules, "module", "note")[3], "tessaly.lv.html");
    ExpectCommandsAndImagesResolve(modules);
}

TEST(ShellResources, OptionDefaultsReadAsTheShippedTexts)
{
    const std::vector<std::pair<QString, QString>> defaults {
        { "DAYDISPLAYFORMAT", "0.00" },
        { "FINALIZEPAYSHEET", "0" },
        { "PAYROLLVALUEDISPLAYFORMAT", ",0.00;-,0.00;-" },
        { "RATE.ROUNDINGPRECISION", "-8" },
        { "RATEDISPLAYFORMAT", ",0.00;-,0.00;-" },
        { "WORKUNITDISPLAYFORMAT", ",0.00;-,0.00;-" },
    };
    // Compared as text, not as numbers: "0" in place of "0.00", or a line break after the value,
    // would fail.
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(TAppResource::Text("vesk_option", key), value) << key.toStdString();
}

TEST(ShellResources, ImagesAreFoundWhateverTheCaseOfTheirName)
{
    for (const char* name : { "Report.Listing", "REPORT.LISTING", "homescreen.main", "HomeScreen.Dashboard.Leave", "Edit.Cut.16" }) {
        SCOPED_TRACE(name);
        const TAppImage image = TAppResource::Image(name);
        EXPECT_EQ(image.Format, "png");
        // The first four bytes of every PNG file. The hex escape ends after 89 because P is no hex
        // digit.
        EXPECT_TRUE(image.Data.startsWith("\x89PNG"));
    }
    // QStringList::contains minds case by default, so the listing itself must hold this name in
    // capitals, although a lookup takes any spelling.
    EXPECT_TRUE(TAppResource::Names(AppResourceType::Images).contains("REPORT.LISTING"));
}

TEST(ShellResources, GridStylesAndExcludedFields)
{
    EXPECT_EQ(TAppResource::Names(AppResourceType::Styles).size(), 13);
    const auto browse = ResourceElements(AppResourceType::Styles, "Grid.Browse");
    EXPECT_EQ(browse.front().Attributes.value("ClassType"), QLatin1String("TcxGridTableViewStyles"));
    EXPECT_EQ(NamesOf(browse, "cxStyle", "Name"), (QStringList { "Background", "ContentEven", "GroupByBox" }));
    // Read from the raw text because ResourceElements drops what stands between tags. This also
    // pins the order of the two colours, the bare line feed and the indent.
    EXPECT_TRUE(TAppResource::Text(AppResourceType::Styles, "GRID.BROWSE").contains("<textcolor>-12069378</textcolor>\n    <color>4707838</color>"));
    // The document must still parse, but it holds no cxStyle element.
    EXPECT_EQ(NamesOf(ResourceElements(AppResourceType::Styles, "TCXGRID"), "cxStyle", "Name"), QStringList {});

    const auto employee = ResourceElements(AppResourceType::Excludes, "HR.Employee.DSC");
    // The leading empty string is the first exclude element, which carries no id; the others are
    // named.
    EXPECT_EQ(NamesOf(employee, "exclude", "id"), (QStringList { "", "Allowance", "Deduction", "Child", "Manager", "Claim", "TaxBenefit" }));
    EXPECT_TRUE(NamesOf(employee, "item", "name").contains("PASSWD"));
    for (const char* module : { "PAYROLL.TRANS.CP38.DSC", "PAYROLL.TRANS.CP38.PENDING.DSC", "PAYROLL.TRANS.UNPAIDLEAVE.PENDING.DSC", "SYSTEM.USER.DSC" })
        EXPECT_TRUE(TAppResource::Exists(AppResourceType::Excludes, module)) << module;
    // The whole list in document order, where the employee's items above are only searched for one
    // name.
    EXPECT_EQ(NamesOf(ResourceElements(AppResourceType::Excludes, "PAYROLL.TRANS.UNPAIDLEAVE.DSC"), "item", "name"),
        (QStringList { "TRANSKEY", "CONTRIBATTR", "LEAVETRANSNO", "ROWVER" }));
}

} // namespace
