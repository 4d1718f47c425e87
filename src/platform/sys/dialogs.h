#pragma once
// The desktop's standard dialogs beyond the plain message: the message box
// with a caption and an icon, the Yes/No confirmation, and the open and save
// file dialogs. The desktop layer shows them in the game window; tests answer
// them from a script, so none is ever shown there.

#include <optional>
#include <string>
#include <string_view>

namespace vantor::platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// An open or save dialog: the folder it starts in (a file system path) and,
// for saving, the file name it proposes.
struct FileDialogRequest {
  std::string title;
  std::string folder;
  std::string proposedName;
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual MessageAnswer MessageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                   MessageButtons buttons) = 0;
  // The chosen path, or nothing when the player cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
};

// Replaces who answers the dialogs; nullptr restores the default, which
// writes the text to standard error and answers OK, No or cancel.
void SetDialogProvider(DialogProvider* provider);

MessageAnswer MessageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                         MessageButtons buttons = MessageButtons::Ok);
// A question with Yes and No; true for Yes.
bool Confirm(std::string_view text);
std::optional<std::string> OpenFileDialog(const FileDialogRequest& request);
std::optional<std::string> SaveFileDialog(const FileDialogRequest& request);

}  // namespace vantor::platform
