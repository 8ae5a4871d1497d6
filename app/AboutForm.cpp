/*
 * Builds the About dialog at fixed positions: a 128-pixel icon on the right and, on the left, the
 * program's name in a 24-pixel bold serif face above a one-line description.
 */
#include "AboutForm.h"

#include "ResourceName.h"

#include <QIcon>
#include <QLabel>

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("关于"));
  setFixedSize(500, 320);
  // Bold is set on the dialog itself, so the description label, which sets no font of its own, is
  // bold too.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(ResourcePath(u"icon", u"tovik")).pixmap(128, 128));
  icon->setGeometry(340, 40, 128, 128);

  auto* name = new QLabel(QStringLiteral("Tovik 习题训练 3.0"), this);
  QFont song(QStringLiteral("Noto Serif CJK SC"));
  song.setPixelSize(24);
  song.setBold(true);
  name->setFont(song);
  name->move(48, 56);
  name->adjustSize();

  auto* line = new QLabel(QStringLiteral("围棋习题训练：吃子、死活与打谱。"), this);
  line->move(48, 110);
  line->adjustSize();
}
