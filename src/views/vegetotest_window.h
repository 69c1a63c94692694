// The vegetotest input TForm21: the practitioner types the items of a vegetotest for the open
// client, one a line, and the next scan ranks them. An entered test can be deleted, not changed;
// "From the past" takes over the newest detection's items.
#pragma once

#include <string>

#include "ui/form.h"
#include "ui/form_tables.h"

namespace core {
struct Session;
}

namespace views {

class TForm21 : public ui::Form {
 public:
  TForm21(ui::Application& app, core::Session& session);

  std::string moduleValue(const std::string& name) const;

  void StartNactiClick();
  void SaveClick();
  void LikeLastBtClick();
  void DeleteBtClick();
  void KonecClick();

  // Module state of the window's unit.
  int Languagem = 0;

 private:
  std::string FATisk(int volba) const;
  // The main window's vegetotest folder of the open client; empty with none, or when the folder
  // is not the open client's.
  std::string currentFolder() const;
  // True while the main window holds the client whose folder this window opened on; otherwise
  // tells the practitioner that nothing was changed.
  bool stillSameClient() const;
  // True when every line to store can be written in the code page; otherwise says which line and
  // character cannot.
  bool storable(const std::vector<std::string>& input) const;

  core::Session& session_;
  ui::ValueTable values_;
  // The folder the window opened on (ends with a backslash); empty while no client is open.
  std::string folder_;
};

}  // namespace views
