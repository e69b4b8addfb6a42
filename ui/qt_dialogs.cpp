#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "language/uebersetzung.h"
#include "ui/anwendungs_titel.h"
#include "ui/qt_form.h"

namespace tarolin {

AktuellerDrucker::AktuellerDrucker() = default;
AktuellerDrucker::~AktuellerDrucker() = default;

QPrinter& AktuellerDrucker::Drucker() {
  if (!drucker_) drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *drucker_;
}

QStringList QtFilterListe(const std::string& filter) {
  const QStringList teile = Uebersetzt(filter).split(u'|');
  QStringList liste;
  static const QRegularExpression kMusterInKlammern(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
    QString name = teile[i];
    name.remove(kMusterInKlammern);
    QString muster = teile[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ').trimmed();
    if (muster.isEmpty()) muster = QStringLiteral("*");
    liste << (name.isEmpty() ? muster : name + QStringLiteral(" (") + muster + u')');
  }
  return liste;
}

namespace {

// Boxes and dialogs stand over the window the user is working in.
QWidget* Eltern() {
  return QApplication::activeWindow();
}

void Box(QMessageBox::Icon icon, const QString& caption, const std::string& text) {
  // Messages separate their lines with carriage returns; the box breaks lines at line feeds.
  QString zeilen = Uebersetzt(text);
  zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QMessageBox box(icon, caption, zeilen, QMessageBox::Ok, Eltern());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<DateiWahl> DateiWaehlen(const DateiDialog& d, QFileDialog::AcceptMode modus,
                                      const QString& titel) {
  QFileDialog dialog(Eltern(), titel);
  // Qt's own dialog, in the program's language like the rest, not the desktop's in the system
  // language.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(modus);
  if (modus == QFileDialog::AcceptOpen) {
    // A typed name of a missing file or folder goes to the program, which says what is wrong
    // ("Datei nicht gefunden.", "Ungültiger Dateiname."); an existing folder is entered.
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    // Replacing a file is asked by the command itself (Frage), once: not here as well.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  const QStringList filter = QtFilterListe(d.filter);
  if (!filter.isEmpty()) {
    dialog.setNameFilters(filter);
    dialog.selectNameFilter(filter.value(std::clamp<int>(d.filterIndex, 1, filter.size()) - 1));
  }
  dialog.setDefaultSuffix(Q(d.defaultExt));
  if (!d.dateiName.empty()) dialog.selectFile(Q(d.dateiName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const int index = static_cast<int>(filter.indexOf(dialog.selectedNameFilter())) + 1;
  return DateiWahl{dialog.selectedFiles().front().toStdString(), std::max(index, 1)};
}

}  // namespace

void QtDialogs::Meldung(const std::string& text) {
  Box(QMessageBox::NoIcon, kAnwendungsTitel, text);
}

void QtDialogs::Fehlermeldung(const std::string& text) {
  Box(QMessageBox::Critical, kAnwendungsTitel, text);
}

void QtDialogs::Warnung(const std::string& caption, const std::string& text) {
  Box(QMessageBox::Warning, Uebersetzt(caption), text);
}

SpeichernAntwort QtDialogs::Speichernfrage(const std::string& text) {
  QMessageBox box(QMessageBox::Question, kAnwendungsTitel, Uebersetzt(text), QMessageBox::NoButton,
                  Eltern());
  box.setTextFormat(Qt::PlainText);
  // The captions are the program's own, whether or not Qt's translations are loaded.
  QPushButton* speichern =
      box.addButton(QCoreApplication::translate("Tarolin", "Speichern"), QMessageBox::AcceptRole);
  QPushButton* verwerfen = box.addButton(QCoreApplication::translate("Tarolin", "Verwerfen"),
                                         QMessageBox::DestructiveRole);
  QPushButton* abbrechen =
      box.addButton(QCoreApplication::translate("Tarolin", "Abbrechen"), QMessageBox::RejectRole);
  speichern->setObjectName(QStringLiteral("Speichern"));
  verwerfen->setObjectName(QStringLiteral("Verwerfen"));
  abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  box.setDefaultButton(speichern);
  box.setEscapeButton(abbrechen);  // also what the close box answers
  box.exec();
  if (box.clickedButton() == speichern) return SpeichernAntwort::Speichern;
  if (box.clickedButton() == verwerfen) return SpeichernAntwort::Verwerfen;
  return SpeichernAntwort::Abbrechen;
}

bool QtDialogs::Frage(const std::string& text) {
  QMessageBox box(QMessageBox::Question, kAnwendungsTitel, Uebersetzt(text), QMessageBox::NoButton,
                  Eltern());
  box.setTextFormat(Qt::PlainText);
  QPushButton* ja =
      box.addButton(QCoreApplication::translate("Tarolin", "Ja"), QMessageBox::YesRole);
  QPushButton* nein =
      box.addButton(QCoreApplication::translate("Tarolin", "Nein"), QMessageBox::NoRole);
  ja->setObjectName(QStringLiteral("Ja"));
  nein->setObjectName(QStringLiteral("Nein"));
  box.setDefaultButton(nein);
  box.setEscapeButton(nein);  // also what the close box answers
  box.exec();
  return box.clickedButton() == ja;
}

std::optional<DateiWahl> QtDialogs::Oeffnen(const DateiDialog& dialog) {
  return DateiWaehlen(dialog, QFileDialog::AcceptOpen,
                      QCoreApplication::translate("Tarolin", "Öffnen"));
}

std::optional<DateiWahl> QtDialogs::SpeichernUnter(const DateiDialog& dialog) {
  return DateiWaehlen(dialog, QFileDialog::AcceptSave,
                      QCoreApplication::translate("Tarolin", "Speichern unter"));
}

std::optional<DateiWahl> QtDialogs::Exportieren(const DateiDialog& dialog) {
  return DateiWaehlen(dialog, QFileDialog::AcceptSave,
                      QCoreApplication::translate("Tarolin", "Exportieren"));
}

std::optional<DateiWahl> QtDialogs::Importieren(const DateiDialog& dialog) {
  return DateiWaehlen(dialog, QFileDialog::AcceptOpen,
                      QCoreApplication::translate("Tarolin", "Importieren"));
}

void QtDialogs::DruckerEinstellen() {
  // On "OK" the dialog writes the chosen printer and its settings into the current printer.
  // Qt has no printer set-up dialog of its own: its print dialog chooses the printer (or a PDF
  // file) and sets paper and orientation, but calls its accept button "Drucken". Here that
  // button only takes the settings, so it says "OK"; printing is "Drucken" in the menu.
  QPrintDialog dialog(&drucker_.Drucker(), Eltern());
  dialog.setWindowTitle(QCoreApplication::translate("Tarolin", "Drucker einstellen"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (auto* knoepfe = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  dialog.exec();
}

}  // namespace tarolin
