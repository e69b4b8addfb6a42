/*
 * Builds and drives the calculator's main window: a file menu, a view menu, labels, string grids,
 * line edits and two press buttons, laid out from tables and wired to the calculator's handlers.
 * Each user command runs inside Ausfuehren, which hands it to the form. Commands that change the
 * model's extra data run inside MitZusatz: it copies lauf_'s ModellZusatz, lets the command change
 * the copy and writes the copy back, even when the command throws. The run lauf_ is shared with
 * the view, weighing, flying-wing and flight-test windows, each made on first use. In the
 * constructor, controls exist before the form is set up, and the state after FormCreate is
 * recorded as unchanged.
 */
#include "ui/main_window.h"

#include <algorithm>
#include <cerrno>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include "airfoil/profile_command.h"
#include "core/eingaberegeln.h"
#include "core/fehlerbericht.h"
#include "core/form_create.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "core/trimm.h"
#include "core/waegung.h"
#include "core/zahlen.h"
#include "files/dateifehler.h"
#include "files/windows1252.h"
#include "flighttest/flugerprobung_fenster.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "language/uebersetzung.h"
#include "report/druckauftrag.h"
#include "sheets/blatt_druck.h"
#include "ui/about_box.h"
#include "ui/anwendungs_titel.h"
#include "ui/drueck_knopf.h"
#include "ui/gitter.h"
#include "ui/qt_dialogs.h"
#include "ui/steuerelement_tabellen.h"
#include "view/ansicht_fenster.h"
#include "weighing/auswiege_fenster.h"
#include "widgets/aussehen.h"

namespace tarolin {

namespace {

using namespace steuerelement_tabellen;

// Table positions are relative to a kRand margin round the client area: Ort(0, 1, 106, 24) is
// placed at (kRand, kRand + 1).
QRect Ort(int x, int y, int breite, int hoehe) {
  return QRect(kRand + x, kRand + y, breite, hoehe);
}

// Sizes are set in pixels with setPixelSize, not points, so they do not follow the screen's point
// scaling; Standard returns before the font is touched.
void Gestalten(QLabel* label, Aussehen aussehen) {
  QFont schrift = label->font();
  switch (aussehen) {
    case Aussehen::Standard:
      return;
    case Aussehen::Ueberschrift:
      schrift.setPixelSize(15);
      schrift.setUnderline(true);
      Farbe(label, QPalette::WindowText, QColor(kBlau));
      break;
    case Aussehen::Titel:
      schrift.setPixelSize(15);
      schrift.setBold(true);
      Farbe(label, QPalette::WindowText, QColor(kGruen));
      break;
    case Aussehen::Fett16:
      schrift.setPixelSize(16);
      schrift.setBold(true);
      break;
    case Aussehen::Hoehe11:
      schrift.setPixelSize(11);
      break;
    case Aussehen::Blau13:
      schrift.setPixelSize(13);
      schrift.setUnderline(true);
      Farbe(label, QPalette::WindowText, QColor(kBlau));
      break;
    case Aussehen::Blau15:
      schrift.setPixelSize(15);
      Farbe(label, QPalette::WindowText, QColor(kBlau));
      break;
  }
  // Set as a whole at the end, because QLabel::font returns a copy that changes nothing until set
  // back.
  label->setFont(schrift);
}

}  // namespace

// form_ is built from the window and the dialogs before the body runs, so the body can already use
// it.
MainWindow::MainWindow(Dialogs& dialoge, AktuellerDrucker& drucker, QWidget* parent)
    : QMainWindow(parent), form_(*this, dialoge), drucker_(drucker) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kAnwendungsTitel));
  setWindowIcon(ProgrammSymbol());
  // The menu and the controls are made before form_.SteuerelementeMerken and FormCreate run, and
  // get object names, which findChild uses later in this file to find them.
  MenueAnlegen();
  SteuerelementeAnlegen();
  form_.SteuerelementeMerken();

  FormCreate(form_);
  // Connected after FormCreate, so Geaendert signals sent before this point do not reach
  // EnteNachfuehren.
  connect(&lauf_, &LaufStand::Geaendert, this, &MainWindow::EnteNachfuehren);
  // Published once for the starting texts; later changes arrive through the textChanged
  // connections made in SteuerelementeAnlegen.
  WurzelprofilVeroeffentlichen();
  dateien_.StandMerken(form_, lauf_.Zusatz());  // the window as started is no change

  // The window's size includes the menu bar, so its height is added to leave the client area
  // kClientBreite by kClientHoehe.
  resize(kClientBreite, kClientHoehe + menuBar()->sizeHint().height());
  // Centred in the primary screen's available area; with no screen the window keeps the size just
  // set and its default place.
  if (QScreen* schirm = QGuiApplication::primaryScreen())
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), schirm->availableGeometry()));
  // Keyboard input starts in the grid named by kFluegelGitter.
  findChild<Gitter*>(Q(kFluegelGitter))->setFocus();
}

MainWindow::~MainWindow() {
  // The windows read the run until they go: before it, not with the main window's children.
  delete ansicht_;
  delete auswiegen_;
  delete nurfluegel_;
}

void MainWindow::ModellOeffnen(const QString& pfad) {
  // The open dialog hands over absolute paths; so does the command line. It enters a folder
  // rather than handing it over, and refuses a name that is none.
  const QFileInfo datei(pfad);
  // The absolute name is computed once, and both the folder check and the loader use it.
  const std::string name = datei.absoluteFilePath().toStdString();
  Ausfuehren([&] {
    if (datei.isDir()) Dateifehler(EINVAL, name);
    // Loading runs inside MitZusatz, so whatever it put into the extra data reaches the run even
    // when loading fails part way.
    MitZusatz([&](ModellZusatz& zusatz) { dateien_.Laden(form_, zusatz, name); });
  });
}

void MainWindow::MitZusatz(const std::function<void(ModellZusatz&)>& befehl) {
  // A command that fails half-way keeps what it changed, as the form does.
  ModellZusatz zusatz = lauf_.Zusatz();
  // The copy is written back on both paths; after a failure the exception is rethrown unchanged,
  // so the surrounding Ausfuehren still sees it.
  try {
    befehl(zusatz);
  } catch (...) {
    lauf_.ZusatzSetzen(zusatz);
    throw;
  }
  lauf_.ZusatzSetzen(zusatz);
}

void MainWindow::Ausfuehren(const std::function<void()>& handler) {
  // Binds the window's form_ to the free Ausfuehren, so the member lambdas need not name form_.
  tarolin::Ausfuehren(form_, handler);
}

void MainWindow::MenueAnlegen() {
  QMenuBar* leiste = menuBar();
  leiste->setObjectName(QStringLiteral("MainMenu1"));
  leiste->setFont(Fensterschrift(12));
  QMenu* datei = leiste->addMenu(QCoreApplication::translate("Tarolin", "Datei"));
  datei->setObjectName(QStringLiteral("Datei1"));
  // Every action gets an object name as well as its translated text.
  auto eintrag = [&](const char* name, const QString& text) {
    QAction* action = datei->addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    return action;
  };
  // Each command's handler is a captureless lambda copied into the connection, so it outlives
  // MenueAnlegen; it runs inside Ausfuehren with the window passed in.
  const auto befehl = [&](const char* name, const QString& text, auto handler) {
    connect(eintrag(name, text), &QAction::triggered, this,
            [this, handler] { Ausfuehren([&] { handler(*this); }); });
  };
  // "Neu" and "Öffnen" first ask about a changed model.
  befehl("Neu1", QCoreApplication::translate("Tarolin", "Neu"), [](MainWindow& f) {
    // A false answer from AenderungenSichern stops the command, as in closeEvent; only then is
    // nothing new loaded.
    if (f.dateien_.AenderungenSichern(f.form_, f.lauf_.Zusatz()))
      f.MitZusatz([&](ModellZusatz& zusatz) { f.dateien_.Neu1Click(f.form_, zusatz); });
  });
  befehl("ffnen1", QCoreApplication::translate("Tarolin", "Öffnen"), [](MainWindow& f) {
    if (f.dateien_.AenderungenSichern(f.form_, f.lauf_.Zusatz()))
      f.MitZusatz([&](ModellZusatz& zusatz) { f.dateien_.ffnen1Click(f.form_, zusatz); });
  });
  // Saving reads the extra data but does not change it, so it does not go through MitZusatz.
  befehl("Speichern1", QCoreApplication::translate("Tarolin", "Speichern"),
         [](MainWindow& f) { f.dateien_.Speichern1Click(f.form_, f.lauf_.Zusatz()); });
  befehl("Speichernunter1", QCoreApplication::translate("Tarolin", "Speichern unter"),
         [](MainWindow& f) { f.dateien_.Speichernunter1Click(f.form_, f.lauf_.Zusatz()); });
  // Exchange with XFLR5 and AVL; the import asks about a changed model as "Öffnen" does.
  const auto austausch = [&](QMenu* menue, const char* name, const char* text, auto handler) {
    QAction* action = menue->addAction(Uebersetzt(text));
    action->setObjectName(QString::fromUtf8(name));
    connect(action, &QAction::triggered, this,
            [this, handler] { Ausfuehren([&] { handler(*this); }); });
  };
  QMenu* exportieren = datei->addMenu(QCoreApplication::translate("Tarolin", "Exportieren"));
  exportieren->setObjectName(QStringLiteral("Exportieren1"));
  austausch(exportieren, "Xflr5Exportieren1",
            QT_TRANSLATE_NOOP("Tarolin", "XFLR5-Flugzeug (*.xml)"),
            [](MainWindow& f) { f.Exportieren(Austauschformat::Xflr5); });
  austausch(exportieren, "AvlExportieren1", QT_TRANSLATE_NOOP("Tarolin", "AVL-Geometrie (*.avl)"),
            [](MainWindow& f) { f.Exportieren(Austauschformat::Avl); });
  QMenu* importieren = datei->addMenu(QCoreApplication::translate("Tarolin", "Importieren"));
  importieren->setObjectName(QStringLiteral("Importieren1"));
  austausch(importieren, "Xflr5Importieren1",
            QT_TRANSLATE_NOOP("Tarolin", "XFLR5-Flugzeug (*.xml)"), [](MainWindow& f) {
              if (f.dateien_.AenderungenSichern(f.form_, f.lauf_.Zusatz()))
                f.MitZusatz([&](ModellZusatz& zusatz) {
                  // Only a successful import calls OhneEigeneDatei; a cancelled one leaves the
                  // file state as it was.
                  if (f.austausch_.Importieren(f.form_, zusatz)) f.dateien_.OhneEigeneDatei();
                });
            });
  datei->addSeparator()->setObjectName(QStringLiteral("N3"));
  befehl("ErgebnisDrucken1", QCoreApplication::translate("Tarolin", "Drucken"), [](MainWindow& f) {
    // The run's recommended result is passed as it stands; EnteNachfuehren shows it can be empty.
    ErgebnisDrucken1Click(f.zustand_, f.form_, f.drucker_.Drucker(), f.lauf_.Empfohlen());
  });
  befehl("DatenblattDrucken1", QCoreApplication::translate("Tarolin", "Datenblatt drucken"),
         [](MainWindow& f) {
           DatenblattDrucken1Click(f.BlattDaten(), f.drucker_.Drucker(), f.form_.Dialoge());
         });
  befehl("SchwerpunktschabloneDrucken1",
         QCoreApplication::translate("Tarolin", "Schwerpunktschablone drucken"), [](MainWindow& f) {
           SchwerpunktschabloneDrucken1Click(f.BlattDaten(), f.drucker_.Drucker(),
                                             f.form_.Dialoge());
         });
  // Printer setup and Ende connect to member slots directly: N1Click calls Ausfuehren itself, and
  // Ende2Click only closes, which goes through closeEvent.
  connect(eintrag("N1", QCoreApplication::translate("Tarolin", "Drucker einstellen")),
          &QAction::triggered, this, &MainWindow::N1Click);
  datei->addSeparator()->setObjectName(QStringLiteral("N2"));
  connect(eintrag("Ende2", QCoreApplication::translate("Tarolin", "Ende")), &QAction::triggered,
          this, &MainWindow::Ende2Click);

  QMenu* ansicht = leiste->addMenu(QCoreApplication::translate("Tarolin", "Ansicht"));
  ansicht->setObjectName(QStringLiteral("Ansicht1"));
  QAction* grundriss =
      ansicht->addAction(QCoreApplication::translate("Tarolin", "Grundriss und Profil"));
  grundriss->setObjectName(QStringLiteral("GrundrissUndProfil1"));
  // The four view entries connect to member slots, which create their windows on first use.
  connect(grundriss, &QAction::triggered, this, &MainWindow::GrundrissUndProfil1Click);
  QAction* auswiegen =
      ansicht->addAction(QCoreApplication::translate("Tarolin", "Schwerpunkt auswiegen"));
  auswiegen->setObjectName(QStringLiteral("SchwerpunktAuswiegen1"));
  connect(auswiegen, &QAction::triggered, this, &MainWindow::SchwerpunktAuswiegen1Click);
  QAction* nurfluegel =
      ansicht->addAction(QCoreApplication::translate("Tarolin", "Nurflügel auslegen"));
  nurfluegel->setObjectName(QStringLiteral("NurfluegelAuslegen1"));
  connect(nurfluegel, &QAction::triggered, this, &MainWindow::NurfluegelAuslegen1Click);
  QAction* erprobung = ansicht->addAction(QCoreApplication::translate("Tarolin", "Flugerprobung"));
  erprobung->setObjectName(QStringLiteral("Flugerprobung1"));
  connect(erprobung, &QAction::triggered, this, &MainWindow::Flugerprobung1Click);

  // Info and Hilfe are actions placed on the menu bar itself, not menus.
  QAction* info = leiste->addAction(QCoreApplication::translate("Tarolin", "Info"));
  info->setObjectName(QStringLiteral("Info1"));
  connect(info, &QAction::triggered, this, &MainWindow::Info1Click);
  QAction* hilfe = leiste->addAction(QCoreApplication::translate("Tarolin", "Hilfe"));
  hilfe->setObjectName(QStringLiteral("Hilfe1"));
  connect(hilfe, &QAction::triggered, this, &MainWindow::Hilfe1Click);
}

void MainWindow::SteuerelementeAnlegen() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  // Controls made on the client inherit this font unless they set their own.
  client->setFont(Fensterschrift(10));
  client->setAutoFillBackground(true);
  Farbe(client, QPalette::Window, QColor(kSilber));
  setCentralWidget(client);

  auto* modellname = new QLabel(QCoreApplication::translate("Tarolin", "Modellname:"), client);
  modellname->setObjectName(QStringLiteral("StaticText1"));
  modellname->setGeometry(Ort(0, 1, 106, 24));
  Gestalten(modellname, Aussehen::Fett16);

  auto* balken = new QFrame(client);
  balken->setObjectName(QStringLiteral("Shape1"));
  // The bar at x 432, 5 wide, ends at 437, the width Eingabeseite keeps free for the inputs.
  balken->setGeometry(Ort(432, 32, 5, 500));
  balken->setAutoFillBackground(true);
  Farbe(balken, QPalette::Window, QColor(kGrau));

  // Each label is placed by its top-left corner and then sized to its text, so its width follows
  // the platform's font.
  for (const auto& b : kBeschriftungen) {
    auto* label = new QLabel(Uebersetzt(b.text), client);
    label->setObjectName(QString::fromUtf8(b.name));
    label->setTextFormat(Qt::PlainText);
    label->move(kRand + b.x, kRand + b.y);
    Gestalten(label, b.aussehen);
    label->adjustSize();
  }
  // "( Nurflügel )" follows its heading on the same line: after the heading's width in this
  // platform's font, never over it.
  if (auto* ueberschrift = client->findChild<QLabel*>(QString::fromLatin1(kNPUeberschrift)))
    if (auto* hinweis = client->findChild<QLabel*>(QString::fromLatin1(kNurfluegelHinweis)))
      hinweis->move(std::max(hinweis->x(), ueberschrift->geometry().right() + 1 + 8), hinweis->y());

  // Grids are numbered from 1 in table order; the station grid setup and the tab order below rely
  // on that numbering.
  std::map<int, Gitter*> gitter;
  for (const auto& g : kGitterAnlagen) {
    auto* grid = new Gitter(QString::fromUtf8(g.name), g.spalten, g.zeilen, g.festeSpalten, client);
    grid->setGeometry(Ort(g.x, g.y, g.breite, g.hoehe));
    grid->setAccessibleName(Uebersetzt(g.beschreibung));
    int col = 0;
    // Widths fill from column 0; columns past the list keep their default width.
    for (int breite : g.spaltenBreiten) grid->setColumnWidth(col++, breite);
    const std::string name = g.name;
    // The name is copied into the lambda, so the connection keeps its own string.
    connect(grid, &Gitter::verlassen, this,
            [this, name] { Ausfuehren([&] { StringGridExit(form_, name); }); });
    gitter[static_cast<int>(gitter.size()) + 1] = grid;
  }
  // Station grids: the root's span cell is no input, and only numbers can be typed.
  for (int n : {1, 2}) {
    // Cell (column 1, row 1) of grids 1 and 2 can still be current but cannot be typed over.
    gitter[n]->SetGesperrt(1, 1);
    gitter[n]->SetZeichenFilter(ZahlenFilter);
    gitter[n]->SetTextPruefung(InModellzeile);
    gitter[n]->setCursor(Qt::PointingHandCursor);
  }

  for (const auto& e : kEingabefelder) {
    auto* edit = new QLineEdit(client);
    edit->setObjectName(QString::fromLatin1(e.name));
    edit->setGeometry(Ort(e.x, e.y, e.breite, e.hoehe));
    edit->setAccessibleName(Uebersetzt(e.beschreibung));
    // Edits are kept by name in edit_ for the handlers, the tab order and eventFilter.
    edit_[e.name] = edit;
    // Only fields numbered up to kModellnummer get the hand cursor and the one-line check.
    if (e.nummer <= kModellnummer) {
      edit->setCursor(Qt::PointingHandCursor);
      // Its text goes into the model file: only what one line of that file can hold.
      edit->setValidator(new TextPruefer(InModellzeile, edit));
    }
    // The profile-name and model-name fields are not filtered here, so their clicks and keys reach
    // no handler through eventFilter.
    if (e.name != std::string_view(kProfilname) && e.name != std::string_view(kModellname))
      edit->installEventFilter(this);
  }
  // A one-digit count field is narrower than the usual text margins allow.
  edit_[kAnzahlFluegel]->setTextMargins(-1, 0, -1, 0);
  edit_[kAnzahlLeitwerk]->setTextMargins(-1, 0, -1, 0);
  // The model name is shown larger, on a silver base.
  QFont gross = edit_[kModellname]->font();
  gross.setPixelSize(16);
  edit_[kModellname]->setFont(gross);
  Farbe(edit_[kModellname], QPalette::Base, QColor(kSilber));
  // Set before the textChanged connection below, so this first text starts no TextGeaendert.
  edit_[kEinzelStabi]->setText(QStringLiteral(" "));
  for (const char* n : {kEinzelSP, kEinzelEWD, kEinzelStabi}) {
    const std::string name = n;
    // Fires for the program's own writes too, and only when the text really changes.
    connect(edit_[n], &QLineEdit::textChanged, this,
            [this, name] { Ausfuehren([&] { TextGeaendert(zustand_, form_, name); }); });
  }

  // The airfoil, typed or read by "Profildatei", is the flying-wing design's root.
  for (const char* n : {kProfilname, kMomentenbeiwert, kNullauftriebswinkel})
    connect(edit_[n], &QLineEdit::textChanged, this, [this] { WurzelprofilVeroeffentlichen(); });

  // Rechnen runs the calculator through RechnenKnopfGedrueckt, which then publishes the run.
  auto* rechnen = new DrueckKnopf(QCoreApplication::translate("Tarolin", "Rechnen"), client);
  rechnen->setObjectName(QString::fromLatin1(kRechnenKnopf));
  rechnen->setGeometry(Ort(306, 460, 98, 20));
  connect(rechnen, &DrueckKnopf::gedrueckt, this, &MainWindow::RechnenKnopfGedrueckt);

  auto* profil = new DrueckKnopf(QCoreApplication::translate("Tarolin", "Profildatei"), client);
  profil->setObjectName(QString::fromLatin1(kProfilKnopf));
  profil->setGeometry(Ort(124, 376, 91, 21));
  profil->setCursor(Qt::PointingHandCursor);
  connect(profil, &DrueckKnopf::gedrueckt, this, &MainWindow::ProfilKnopfGedrueckt);

  // setTabOrder is applied to each neighbouring pair, from the first station grid to the
  // kEinzelStabi field; the last one gets no successor here.
  QWidget* reihenfolge[] = {gitter[1],
                            gitter[2],
                            edit_[kAnzahlFluegel],
                            edit_[kAnzahlLeitwerk],
                            edit_[kAbstand],
                            edit_[kProfilname],
                            edit_[kMomentenbeiwert],
                            edit_[kNullauftriebswinkel],
                            edit_[kModellname],
                            gitter[3],
                            gitter[4],
                            rechnen,
                            profil,
                            edit_[kEinzelSP],
                            edit_[kEinzelEWD],
                            edit_[kEinzelStabi]};
  for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
    setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

bool MainWindow::eventFilter(QObject* objekt, QEvent* event) {
  // Compares the watched object with the edit_ entry of that name.
  const auto ist = [&](const char* name) { return objekt == edit_[name]; };
  switch (event->type()) {
    // Qt sends a press for the first click of a double click and a double-click event for the
    // second, so each click of it runs the handler.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (ist(kAnzahlFluegel)) Ausfuehren([&] { Edit1MouseDown(form_); });
      if (ist(kAnzahlLeitwerk)) Ausfuehren([&] { Edit2MouseDown(form_); });
      if (ist(kAbstand)) Ausfuehren([&] { Edit3MouseDown(form_); });
      if (ist(kEinzelSP)) Ausfuehren([&] { Edit8MouseDown(zustand_, form_); });
      if (ist(kEinzelEWD)) Ausfuehren([&] { Edit9MouseDown(zustand_, form_); });
      if (ist(kEinzelStabi)) Ausfuehren([&] { Edit10MouseDown(zustand_, form_); });
      break;
    case QEvent::KeyPress: {
      auto* taste = static_cast<QKeyEvent*>(event);
      // Number fields get the numeric filter; returning its true keeps a used-up key from the
      // edit.
      if (ist(kAbstand) || ist(kMomentenbeiwert) || ist(kNullauftriebswinkel))
        return TasteFiltern(objekt, taste, ZahlenFilter);
      // For the count fields the press is remembered, so the matching release can be told from a
      // stray one.
      if (ist(kAnzahlFluegel) || ist(kAnzahlLeitwerk)) {
        tasteGedruecktIn_ = objekt;
        gedrueckteTaste_ = taste->key();
      }
      break;
    }
    case QEvent::KeyRelease: {
      auto* taste = static_cast<QKeyEvent*>(event);
      // Auto-repeat releases are skipped, so a held key runs KeyUp once, on the real release.
      if (!(ist(kAnzahlFluegel) || ist(kAnzahlLeitwerk)) || taste->isAutoRepeat()) break;
      // Enter or Escape that closed a message box lets go of the key in the count field. Taking
      // that release as input would show the box again at once, without end.
      const int key = taste->key();
      // A release counts only after a press of the same key in the same field; the memory is
      // cleared either way, so each press answers at most one release.
      const bool sahDruck = tasteGedruecktIn_ == objekt && gedrueckteTaste_ == key;
      tasteGedruecktIn_ = nullptr;
      if (!sahDruck && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape))
        break;
      // Any other key acts on release even with no press seen.
      if (ist(kAnzahlFluegel)) Ausfuehren([&] { Edit1KeyUp(form_); });
      if (ist(kAnzahlLeitwerk)) Ausfuehren([&] { Edit2KeyUp(form_); });
      break;
    }
    default:
      break;
  }
  // Apart from the number fields' filtered keys, every event is passed on to the control.
  return QMainWindow::eventFilter(objekt, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // "Ende" and the close box: a changed model is saved or discarded first, or nothing ends.
  bool weiter = false;
  // If the question does not complete, weiter stays false and the close is refused.
  Ausfuehren([&] { weiter = dateien_.AenderungenSichern(form_, lauf_.Zusatz()); });
  if (!weiter) {
    event->ignore();
    return;
  }
  // The Info box, the view and the weighing window go with the main window.
  if (aboutBox_) aboutBox_->hide();
  if (ansicht_) ansicht_->hide();
  if (auswiegen_) auswiegen_->hide();
  if (nurfluegel_) nurfluegel_->hide();
  event->accept();
}

void MainWindow::N1Click() {
  // The printer dialog runs inside Ausfuehren like every other command.
  Ausfuehren([&] { form_.Dialoge().DruckerEinstellen(); });
}

void MainWindow::Ende2Click() {
  close();
}

void MainWindow::Info1Click() {
  InfoBox().Zeigen();
}

AboutBox& MainWindow::InfoBox() {
  // Made when first asked for, then kept (shown or hidden) until the program ends.
  if (!aboutBox_) aboutBox_ = new AboutBox(this);
  return *aboutBox_;
}

void MainWindow::Hilfe1Click() {
  Ausfuehren([&] { form_.Meldung(QT_TRANSLATE_NOOP("Tarolin", "Hilfe: Siehe ReadMe-Dokument")); });
}

void MainWindow::RechnenKnopfGedrueckt() {
  Ausfuehren([&] { Button1MouseDown(zustand_, form_); });
  lauf_.Veroeffentlichen(zustand_.grundriss);  // also after a failed run: it says so
}

void MainWindow::EnteNachfuehren() {
  // A canard's neutral point is the lattice's, which only the published run has, and which
  // follows the lattice panel's angles and height.
  const GrundrissStand& stand = lauf_.Stand();
  // Only when the last run exists without a later error, the model is a canard and a recommended
  // result exists; otherwise the canard display stays as it was.
  if (stand.letzter && !stand.spaeterFehler && lauf_.Art() == Modellart::Ente && lauf_.Empfohlen())
    Ausfuehren([&] { EnteAnzeige(zustand_, form_, *lauf_.Empfohlen()); });
}

void MainWindow::ProfilKnopfGedrueckt() {
  std::optional<ProfilDaten> daten;
  // daten stays empty when Button2MouseDown yields nothing or does not return normally.
  Ausfuehren([&] { daten = Button2MouseDown(form_); });
  // Whatever was read is drawn, also when the computation then failed; a cancelled dialog or
  // a file that could not be opened leaves the drawing as it was.
  if (daten) lauf_.ProfilDateiSetzen(*daten);
}

DatenblattDaten MainWindow::BlattDaten() const {
  // The sheet is dated today, with two-digit day and month and a four-digit year separated by
  // dots, and takes the model name from its field.
  return BlattDatenVon(lauf_, form_.Text(kModellname),
                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
}

AnsichtFenster& MainWindow::Ansicht() {
  if (!ansicht_) {
    // The view window is made on first use, told to keep the input side free, and then reused.
    ansicht_ = new AnsichtFenster(form_.Dialoge(), lauf_, this);
    ansicht_->setObjectName(QStringLiteral("AnsichtFenster"));
    ansicht_->Freihalten(Eingabeseite());
  }
  return *ansicht_;
}

QRect MainWindow::Eingabeseite() const {
  // Up to the bar between inputs and results; "Rechnen" stands left of it.
  const QWidget* client = centralWidget();
  // Origin is the client's top-left in window coordinates, below the menu bar; width reaches kRand
  // + 437, the bar's right edge; height is the client's.
  return QRect(client->mapTo(this, QPoint(0, 0)), QSize(kRand + 437, client->height()));
}

void MainWindow::GrundrissUndProfil1Click() {
  Ausfuehren([&] { Ansicht().Zeigen(); });
}

AuswiegeFenster& MainWindow::Auswiegen() {
  if (!auswiegen_) {
    // The support positions are kept in the user's settings.
    auswiegen_ = new AuswiegeFenster(lauf_, {}, this);
    auswiegen_->Freihalten(Eingabeseite());
    // The measured CG goes into the calculator as if the user had pressed on Edit8 and typed
    // it there: the calculator's own handlers compute, and report what they cannot.
    connect(auswiegen_, &AuswiegeFenster::schwerpunktUebernehmen, this,
            [this](float sp) { Ausfuehren([&] { SchwerpunktUebernehmen(zustand_, form_, sp); }); });
    // The CG itself reaches "Nurflügel auslegen" through the published run.
    connect(auswiegen_, &AuswiegeFenster::schwerpunktAnNurfluegel, this,
            [this] { Ausfuehren([&] { Nurfluegel().Zeigen(); }); });
  }
  return *auswiegen_;
}

void MainWindow::SchwerpunktAuswiegen1Click() {
  Ausfuehren([&] { Auswiegen().Zeigen(); });
}

NurfluegelFenster& MainWindow::Nurfluegel() {
  if (!nurfluegel_) {
    // Like the other windows: made on first use, told to keep the input side free, then reused.
    nurfluegel_ = new NurfluegelFenster(lauf_, form_.Dialoge(), this);
    nurfluegel_->Freihalten(Eingabeseite());
  }
  return *nurfluegel_;
}

void MainWindow::NurfluegelAuslegen1Click() {
  Ausfuehren([&] { Nurfluegel().Zeigen(); });
}

FlugerprobungFenster& MainWindow::Flugerprobung() {
  if (!flugerprobung_) {
    // The flight-test window follows the same pattern and shares lauf_ with the others.
    flugerprobung_ = new FlugerprobungFenster(lauf_, this);
    flugerprobung_->Freihalten(Eingabeseite());
  }
  return *flugerprobung_;
}

void MainWindow::Flugerprobung1Click() {
  Ausfuehren([&] { Flugerprobung().Zeigen(); });
}

void MainWindow::Exportieren(Austauschformat format) {
  // The exchange model is built from the form; the CG comes from the run's state and recommended
  // result.
  AustauschModell modell = AustauschModellAusFormular(form_, lauf_.Zusatz());
  const std::optional<Real> schwerpunkt =
      ExportSchwerpunkt(lauf_.Stand(), lauf_.Empfohlen(), modell);
  // Without a CG from a run, the export stops with a message and writes nothing.
  if (!schwerpunkt) return form_.Meldung(kExportOhneLauf);
  // The run's Real is converted to the double the exchange model holds.
  modell.schwerpunkt = static_cast<double>(*schwerpunkt);
  austausch_.Exportieren(form_, modell, format);
}

void MainWindow::WurzelprofilVeroeffentlichen() {
  // Hands the form's current airfoil texts to the run, so the flying-wing design uses them as its
  // root.
  WurzelprofilAusFormular(lauf_, form_);
}

}  // namespace tarolin
