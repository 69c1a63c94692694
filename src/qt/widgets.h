// Widgets that Qt lacks in the form the toolkit draws them: a panel with a centred caption, a
// radio group whose items fill columns as the toolkit arranges them, and the glass button.
#pragma once

#include <optional>
#include <vector>

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "qt/convert.h"

class QButtonGroup;
class QRadioButton;

namespace qtbind {

class PanelFrame : public QFrame {
 public:
  explicit PanelFrame(QWidget* parent);
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// A push button that, given a glass look, paints itself glossy in its glow colour. Painted here
// rather than by a style sheet: a sheet per button is parsed and polished one by one, which costs
// the main window's dozens of glass buttons a good part of the start-up.
class PushButton : public QPushButton {
 public:
  explicit PushButton(QWidget* parent);
  // nullopt: the platform's ordinary button.
  void setGlass(const std::optional<GlassLook>& look);
  const std::optional<GlassLook>& glass() const { return glass_; }

 protected:
  // A focused button wears a frame that stands out 3:1 from the window around it and from its
  // own face, in every colour the program gives either.
  void paintEvent(QPaintEvent* event) override;

 private:
  // The colours around the button: what it stands on, and any neighbour close by.
  std::vector<QColor> surroundings() const;

  std::optional<GlassLook> glass_;
};

class RadioGroupBox : public QGroupBox {
 public:
  explicit RadioGroupBox(QWidget* parent);
  // Replaces the buttons when the texts differ; true when it did. Old buttons are deleted later,
  // as one of them may be emitting the click that led here.
  bool setItems(const QStringList& items);
  // Checks button `index`; -1 leaves none checked.
  void setCheckedIndex(int index);
  int checkedIndex() const;
  void setColumns(int columns);
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Items fill the columns top to bottom, then left to right, each column equally wide.
  void arrange();

  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
  QStringList items_;
  int columns_ = 1;
};

}  // namespace qtbind
