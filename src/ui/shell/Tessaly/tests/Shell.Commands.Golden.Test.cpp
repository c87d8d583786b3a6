// Everything the program shows of its commands, as text against goldens: the
// main menu, the application tree the home screen's tiles come from, the
// command registry and the rights tree, every entry with its GUID, caption,
// right and place. What the clerk finds where, and the ids stored grants
// use, stay as they are whatever builds them.

#include <gtest/gtest.h>

#include <QtCore/QTextStream>
#include <algorithm>

#include "App.Commands.h"
#include "App.Menu.XML.h"
#include "DataSnap.AccessRight.h"
#include "Payroll.AppCommands.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.Menu.XML.h"
#include "Payroll.Setup.Commands.h"
#include "Text.Golden.h"

namespace {

const QString kCommandsGolden = QStringLiteral(TESSALY_SHELL_GOLDEN);

// The newest calculator's caption names the newest statute year, which a
// new year raises: the golden names it by its role.
QString WithoutNewestYear(QString text) {
  return text.replace(QStringLiteral("Payroll Calculator %1")
                          .arg(TPayrollProcessorFactory::LastYear),
                      QStringLiteral("Payroll Calculator <newest>"));
}

QString KindName(TCommandKind kind) {
  switch (kind) {
  case TCommandKind::Package:
    return QStringLiteral("package");
  case TCommandKind::FormSet:
    return QStringLiteral("form set");
  case TCommandKind::Report:
    return QStringLiteral("report");
  case TCommandKind::Group:
    return QStringLiteral("group");
  case TCommandKind::Action:
    return QStringLiteral("action");
  }
  return QStringLiteral("?");
}

void TreeOutline(const TAppCommand &node, int depth, QTextStream &out) {
  QStringList flags;
  if (node.MainMenuBeginGroup)
    flags << QStringLiteral("menu-group");
  if (node.HomeScreenBeginGroup)
    flags << QStringLiteral("home-group");
  if (node.HomeScreenBold)
    flags << QStringLiteral("bold");
  if (node.HomeScreenHidden)
    flags << QStringLiteral("hidden");
  out << QString(depth * 2, u' ') << node.CommandID() << " caption=\""
      << node.Caption() << "\" tile=\"" << node.HomeScreenCaption()
      << "\" image=\"" << node.ImageName() << "\" index=" << node.ImageIndex();
  if (!node.HomeScreenGroupCaption.isEmpty())
    out << " heading=\"" << node.HomeScreenGroupCaption << '"';
  if (!flags.isEmpty())
    out << ' ' << flags.join(u',');
  out << '\n';
  for (const auto &child : node.Items())
    TreeOutline(*child, depth + 1, out);
}

TEST(CommandsGolden, TheMainMenuHoldsEveryItemInItsPlace) {
  auto bar = TXMLMenubar::New();
  TPayrollMenuXML::New(*bar);
  EXPECT_TRUE(TextMatchesGolden(kCommandsGolden, QStringLiteral("menu.txt"),
                                WithoutNewestYear(MenubarOutline(*bar))));
}

TEST(CommandsGolden, TheApplicationTreeHoldsEveryTileAndNodeInItsPlace) {
  const auto tree = TAppCommands_Payroll::New();
  QString text;
  QTextStream out(&text);
  for (const auto &node : tree->Items())
    TreeOutline(*node, 0, out);
  out.flush();
  EXPECT_TRUE(TextMatchesGolden(kCommandsGolden, QStringLiteral("tiles.txt"),
                                WithoutNewestYear(text)));
}

// The registry finds a command by its GUID; the order it was filled in is
// nowhere shown, so the golden lists the commands by GUID.
TEST(CommandsGolden,
     TheCommandRegistryHoldsEveryCommandWithItsKindPackageCaptionAndRight) {
  TCommandRegistry registry;
  TSetupCommands_Payroll setup(registry);
  QStringList lines;
  for (const auto &command : registry.Commands()) {
    const auto guarded = std::dynamic_pointer_cast<TCommand_Right>(command);
    lines << command->GetGuid() + QStringLiteral(" ") +
                 KindName(command->GetKind()) + QStringLiteral(" package=\"") +
                 command->GetPackageFileName() +
                 QStringLiteral("\" caption=\"") +
                 registry.Caption(command->GetGuid()) +
                 QStringLiteral("\" right=") +
                 (guarded ? guarded->Right() : QStringLiteral("-"));
  }
  std::sort(lines.begin(), lines.end());
  EXPECT_TRUE(TextMatchesGolden(kCommandsGolden, QStringLiteral("commands.txt"),
                                lines.join(u'\n') + u'\n'));
}

// The rights tree in the order the rights screen shows it.
TEST(CommandsGolden, TheRightsTreeHoldsEveryItemInItsPlace) {
  QString text;
  QTextStream out(&text);
  for (const auto &item : TAccessRightItem_Repository::Instance().Items())
    out << item.ID << ' ' << item.Rights << " group=\"" << item.Group
        << "\" caption=\"" << item.Caption << '"'
        << (item.Denial ? " denial" : "") << '\n';
  out.flush();
  EXPECT_TRUE(
      TextMatchesGolden(kCommandsGolden, QStringLiteral("rights.txt"), text));
}

} // namespace
