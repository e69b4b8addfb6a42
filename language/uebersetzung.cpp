#include "language/uebersetzung.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <vector>

#include "core/texte.h"
#include "language/quelltexte.h"

namespace tarolin {

namespace {

struct Vorlage {
  QString text;
  QRegularExpression muster;   // the template with each placeholder as a group
  std::vector<int> nummern;    // the placeholder of each group, counted from 1
  bool mitBuchstaben = false;  // whether its own text has a letter
};

// The templates as patterns, the most specific (longest fixed text) first, so that a template
// that is a filled part of another never wins over it.
const std::vector<Vorlage>& Muster() {
  static const std::vector<Vorlage> muster = [] {
    std::vector<Vorlage> liste;
    static const QRegularExpression kPlatzhalter(QStringLiteral("%([1-9])"));
    for (const QString& text : Vorlagen()) {
      Vorlage v{text, {}, {}, std::any_of(text.begin(), text.end(), [](QChar c) {
                  return c.isLetter();
                })};
      QString ausdruck = QStringLiteral("\\A");
      qsizetype bis = 0;
      for (auto treffer = kPlatzhalter.globalMatch(text); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        ausdruck += QRegularExpression::escape(text.mid(bis, m.capturedStart() - bis));
        ausdruck += QStringLiteral("(.*?)");
        v.nummern.push_back(m.captured(1).toInt());
        bis = m.capturedEnd();
      }
      ausdruck += QRegularExpression::escape(text.mid(bis)) + QStringLiteral("\\z");
      v.muster = QRegularExpression(ausdruck, QRegularExpression::DotMatchesEverythingOption);
      liste.push_back(std::move(v));
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Vorlage& a, const Vorlage& b) {
      return a.text.size() - 2 * static_cast<qsizetype>(a.nummern.size()) >
             b.text.size() - 2 * static_cast<qsizetype>(b.nummern.size());
    });
    return liste;
  }();
  return muster;
}

QString Uebersetzt(const QString& deutsch) {
  if (deutsch.isEmpty()) return deutsch;
  const QByteArray quelle = deutsch.toUtf8();
  const QString direkt = QCoreApplication::translate(kTextKontext, quelle.constData());
  if (direkt != deutsch) return direkt;
  if (std::none_of(deutsch.begin(), deutsch.end(), [](QChar c) { return c.isLetter(); }))
    return deutsch;
  for (const Vorlage& v : Muster()) {
    const QByteArray vorlage = v.text.toUtf8();
    const QString uebersetzt = QCoreApplication::translate(kTextKontext, vorlage.constData());
    // A template the language leaves as it is needs no matching, unless it is only a frame
    // ("%1.") around a text that may be translated itself.
    if (uebersetzt == v.text && v.mitBuchstaben) continue;
    const QRegularExpressionMatch m = v.muster.match(deutsch);
    if (!m.hasMatch()) continue;
    QString text;
    static const QRegularExpression kPlatzhalter(QStringLiteral("%([1-9])"));
    qsizetype bis = 0;
    for (auto treffer = kPlatzhalter.globalMatch(uebersetzt); treffer.hasNext();) {
      const QRegularExpressionMatch p = treffer.next();
      text += uebersetzt.mid(bis, p.capturedStart() - bis);
      const int nummer = p.captured(1).toInt();
      const auto gruppe = std::find(v.nummern.begin(), v.nummern.end(), nummer);
      text += gruppe == v.nummern.end()
                  ? p.captured(0)
                  : Uebersetzt(m.captured(static_cast<int>(gruppe - v.nummern.begin()) + 1));
      bis = p.capturedEnd();
    }
    return text + uebersetzt.mid(bis);
  }
  return deutsch;
}

}  // namespace

QString Uebersetzt(std::string_view deutsch) {
  return Uebersetzt(QString::fromUtf8(deutsch.data(), static_cast<qsizetype>(deutsch.size())));
}

bool EnglischLaden(QCoreApplication& app) {
  auto* englisch = new QTranslator(&app);
  if (!englisch->load(QStringLiteral(":/i18n/tarolin_en.qm"))) {
    delete englisch;
    return false;
  }
  return QCoreApplication::installTranslator(englisch);
}

const QStringList& Quelltexte() {
  static const QStringList liste = [] {
    QStringList l;
    for (const char* text : kQuelltexte) l << QString::fromUtf8(text);
    return l;
  }();
  return liste;
}

const QStringList& Vorlagen() {
  static const QStringList liste = [] {
    static const QRegularExpression kPlatzhalter(QStringLiteral("%[1-9]"));
    return Quelltexte().filter(kPlatzhalter);
  }();
  return liste;
}

}  // namespace tarolin
