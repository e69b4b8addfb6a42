/*
 * Keeps the published run and recomputes what it derives when an input changes. A publication
 * solves the lattice, which sets the recommendation, and then the flying-wing design. New extras
 * redo only what they touch, and new root airfoil figures redo only the design. Every setter ends
 * in Geaendert, except those that return early on an unchanged value.
 */
#include "lauf/lauf_stand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/steuerelemente.h"
#include "core/zahlen.h"
#include "lauf/wirbelgitter_eingabe.h"

namespace tarolin {

LaufStand::LaufStand(QObject* parent) : QObject(parent) {}

std::optional<Modellart> LaufStand::Art() const {
  if (!stand_.letzter) return std::nullopt;
  return ModellartVon(*stand_.letzter);
}

void LaufStand::Veroeffentlichen(const GrundrissStand& stand) {
  stand_ = stand;
  // The lattice comes first: it writes its neutral point into the planform, which
  // EmpfehlungRechnen then reads. The design is computed last, on the planform as updated.
  WirbelgitterRechnen();
  NurfluegelRechnen();
  emit Geaendert();
}

void LaufStand::ZusatzSetzen(const ModellZusatz& zusatz) {
  if (zusatz == zusatz_) return;
  // The flight test's inputs change no figure computed here: its window computes on every key.
  ModellZusatz ohneErprobung = zusatz;
  ohneErprobung.fluege = zusatz_.fluege;
  ohneErprobung.trimmEinheit = zusatz_.trimmEinheit;
  ohneErprobung.temperatur = zusatz_.temperatur;
  ohneErprobung.platzhoehe = zusatz_.platzhoehe;
  // Only flight-test fields differ, so the extras are stored and announced without recomputing any
  // figure.
  if (ohneErprobung == zusatz_) {
    zusatz_ = zusatz;
    emit Geaendert();
    return;
  }
  // Tail height, tail V angle and dihedral change the lattice itself. A new efficiency bound only
  // reweighs the solved lattice. Any other change to the extras recomputes the design alone.
  const bool gitterBetroffen = zusatz.leitwerksHoehe != zusatz_.leitwerksHoehe ||
                               zusatz.vWinkelLeitwerk != zusatz_.vWinkelLeitwerk ||
                               zusatz.vForm != zusatz_.vForm;
  const bool etaBetroffen = zusatz.etaUntergrenze != zusatz_.etaUntergrenze;
  zusatz_ = zusatz;
  if (gitterBetroffen)
    WirbelgitterRechnen();
  else if (etaBetroffen)
    EmpfehlungRechnen();  // the same lattice, its loads weighed anew
  NurfluegelRechnen();
  emit Geaendert();
}

void LaufStand::WurzelprofilSetzen(const Profilwerte& profil, const std::string& name) {
  // Compared bit for bit: a NaN from an odd text is a change too, and is computed once.
  if (std::memcmp(&profil, &wurzelprofil_, sizeof profil) == 0 && name == wurzelprofilName_) return;
  // A changed name with equal figures is stored and announced, but the design is not recomputed,
  // because it takes only the figures.
  const bool werte = std::memcmp(&profil, &wurzelprofil_, sizeof profil) != 0;
  wurzelprofil_ = profil;
  wurzelprofilName_ = name;
  if (werte) NurfluegelRechnen();
  emit Geaendert();
}

void LaufStand::SpitzenprofilSetzen(const Profilwerte& profil, const std::string& name) {
  // Goes through ZusatzSetzen, so an unchanged tip airfoil changes nothing and a changed one
  // recomputes the design.
  ModellZusatz z = zusatz_;
  z.cm0Aussen = static_cast<float>(profil.cm0);
  z.a0Aussen = static_cast<float>(profil.a0);
  z.profilAussen = name;
  ZusatzSetzen(z);
}

void LaufStand::AuswiegungSetzen(const AuswiegeErgebnis& auswiegung) {
  if (auswiegung == auswiegung_) return;
  auswiegung_ = auswiegung;
  emit Geaendert();
}

void LaufStand::SchwerpunktUebergeben(double schwerpunkt) {
  uebergeben_ = schwerpunkt;
  emit Geaendert();
}

void LaufStand::ProfilDateiSetzen(const ProfilDaten& daten) {
  profilDatei_ = daten;
  emit Geaendert();
}

void LaufStand::NurfluegelRechnen() {
  // Cleared first, so a run of another kind, or no good run, leaves no design from earlier.
  nurfluegel_.reset();
  if (stand_.letzter && Art() == Modellart::Nurfluegel)
    nurfluegel_ = tarolin::NurfluegelRechnen(*stand_.letzter, zusatz_, wurzelprofil_);
}

void LaufStand::WirbelgitterRechnen() {
  wirbelgitter_.reset();
  empfehlung_.reset();
  if (!stand_.letzter) return;
  Grundriss& g = *stand_.letzter;
  wirbelgitter_ = tarolin::Wirbelgitter(WirbelgitterEingabe(g, zusatz_));
  // Reset before the new value is taken, so a failed lattice or a non-finite neutral point leaves
  // none from an earlier publication.
  g.npWirbelgitter.reset();
  if (wirbelgitter_->Ok() && std::isfinite(wirbelgitter_->werte.neutralpunkt))
    g.npWirbelgitter = wirbelgitter_->werte.neutralpunkt;
  // The angles the lattice knows and the three methods do not: the tail's V angle (a model
  // with a tail) and the dihedral of the wing's trapezoids.
  const int trapeze = std::clamp(g.fluegel.anzahl, 0, static_cast<int>(zusatz_.vForm.size()));
  // Only the wing's trapezoids count, clamped to the extras' array so that no slot past it is
  // read. For example, 3 trapezoids check vForm[0] to vForm[2].
  g.mitWinkeln = (Art() != Modellart::Nurfluegel && zusatz_.vWinkelLeitwerk != 0) ||
                 std::any_of(zusatz_.vForm.begin(), zusatz_.vForm.begin() + trapeze,
                             [](float w) { return w != 0; });
  EmpfehlungRechnen();
}

void LaufStand::EmpfehlungRechnen() {
  empfehlung_.reset();
  if (!stand_.letzter) return;
  Grundriss& g = *stand_.letzter;
  // Copied into the planform because EmpfehlungVon is handed only the planform.
  g.etaUntergrenze = zusatz_.etaUntergrenze;
  g.npWirbelgitterBeiEta.reset();
  if (wirbelgitter_ && wirbelgitter_->Ok())
    g.npWirbelgitterBeiEta = NeutralpunktBeiWirkungsgrad(*wirbelgitter_, zusatz_.etaUntergrenze);
  empfehlung_ = EmpfehlungVon(g);
}

void WurzelprofilAusFormular(LaufStand& lauf, const Form& form) {
  lauf.WurzelprofilSetzen({static_cast<double>(ParseReal(form.Text(kMomentenbeiwert))),
                           static_cast<double>(ParseReal(form.Text(kNullauftriebswinkel)))},
                          form.Text(kProfilname));
}

}  // namespace tarolin
