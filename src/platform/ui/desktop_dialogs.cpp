#include "platform/ui/desktop_dialogs.h"

#include <QFile>
#include <QFileDialog>

#include "platform/ui/game_window.h"
#include "platform/ui/message_dialog.h"

namespace vantor::platform {
namespace {

QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return QFile::encodeName(path).toStdString();
}

}  // namespace

MessageAnswer DesktopDialogs::MessageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                         MessageButtons buttons) {
  return MessageDialog(text, caption, icon, buttons).Run();
}

std::optional<std::string> DesktopDialogs::OpenFile(const FileDialogRequest& request) {
  GameWindow* window = GameWindow::Existing();
  const QString title = request.title.empty() ? QStringLiteral("Open") : QString::fromStdString(request.title);
  return Chosen(QFileDialog::getOpenFileName(window ? window->TopLevel() : nullptr, title, PathText(request.folder)));
}

std::optional<std::string> DesktopDialogs::SaveFile(const FileDialogRequest& request) {
  GameWindow* window = GameWindow::Existing();
  const QString title = request.title.empty() ? QStringLiteral("Save As") : QString::fromStdString(request.title);
  QString start = PathText(request.folder);
  if (!request.proposedName.empty()) {
    if (!start.isEmpty() && !start.endsWith(QLatin1Char('/'))) start += QLatin1Char('/');
    start += PathText(request.proposedName);
  }
  return Chosen(QFileDialog::getSaveFileName(window ? window->TopLevel() : nullptr, title, start));
}

}  // namespace vantor::platform
