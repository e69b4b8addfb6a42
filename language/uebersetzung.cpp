#include "language/uebersetzung.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/texte.h"
#include "language/quelltexte.h"

namespace tarolin {

namespace {

// The compiled English texts, embedded by language/CMakeLists.txt.
const QString kEnglisch = QStringLiteral(":/i18n/tarolin_en.qm");

struct Vorlage {
  QString text;
  QRegularExpression muster;  // the template with each placeholder as a group
  std::vector<int> nummern;   // the placeholder of each group, counted from 1
  bool mehrzeilig = false;    // whether its own text has a line break
};

// The templates as patterns, the most specific (longest fixed text) first, so that a template
// that is a filled part of another never wins over it.
const std::vector<Vorlage>& Muster() {
  static const std::vector<Vorlage> muster = [] {
    std::vector<Vorlage> liste;
    static const QRegularExpression kPlatzhalter(QStringLiteral("%([1-9])"));
    for (const QString& text : Vorlagen()) {
      Vorlage v{text, {}, {}, text.contains(u'\r') || text.contains(u'\n')};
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

QString Uebersetzt(const QString& deutsch);

// `deutsch` filled into the first template (of those with line breaks, or of those without) that
// it matches, in the loaded language; none when no template matches.
std::optional<QString> NachVorlage(const QString& deutsch, bool mehrzeilig) {
  for (const Vorlage& v : Muster()) {
    if (v.mehrzeilig != mehrzeilig) continue;
    const QRegularExpressionMatch m = v.muster.match(deutsch);
    if (!m.hasMatch()) continue;
    // A template the language leaves as it is ("NP %1") still has its values translated.
    const QByteArray vorlage = v.text.toUtf8();
    const QString uebersetzt = QCoreApplication::translate(kTextKontext, vorlage.constData());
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
  return std::nullopt;
}

QString Uebersetzt(const QString& deutsch) {
  if (deutsch.isEmpty()) return deutsch;
  const QByteArray quelle = deutsch.toUtf8();
  const QString direkt = QCoreApplication::translate(kTextKontext, quelle.constData());
  if (direkt != deutsch) return direkt;
  if (std::none_of(deutsch.begin(), deutsch.end(), [](QChar c) { return c.isLetter(); }))
    return deutsch;
  // A text of several lines is a template with line breaks, or else translated line by line: a
  // placeholder of a one-line template never swallows a line break.
  if (auto text = NachVorlage(deutsch, true)) return *text;
  static const QRegularExpression kZeilenende(QStringLiteral("[\\r\\n]"));
  if (deutsch.contains(kZeilenende)) {
    QString text;
    qsizetype bis = 0;
    for (auto ende = kZeilenende.globalMatch(deutsch); ende.hasNext();) {
      const QRegularExpressionMatch m = ende.next();
      text += Uebersetzt(deutsch.mid(bis, m.capturedStart() - bis)) + m.captured(0);
      bis = m.capturedEnd();
    }
    return text + Uebersetzt(deutsch.mid(bis));
  }
  // Several sentences one after another (the problems of a list's rows): each translated on its
  // own, when every one of them is a text of the program. Tried before the templates, whose
  // placeholders would otherwise swallow a sentence boundary.
  static const QRegularExpression kSatzgrenze(QStringLiteral("(?<=[.!?]) (?=\\S)"));
  if (const QStringList saetze = deutsch.split(kSatzgrenze); saetze.size() > 1) {
    QStringList uebersetzt;
    for (const QString& satz : saetze) {
      uebersetzt << Uebersetzt(satz);
      if (uebersetzt.back() == satz) break;
    }
    if (uebersetzt.size() == saetze.size() && uebersetzt.back() != saetze.back())
      return uebersetzt.join(u' ');
  }
  return NachVorlage(deutsch, false).value_or(deutsch);
}

}  // namespace

QString Uebersetzt(std::string_view deutsch) {
  return Uebersetzt(QString::fromUtf8(deutsch.data(), static_cast<qsizetype>(deutsch.size())));
}

bool EnglischLaden(QCoreApplication& app) {
  auto* englisch = new QTranslator(&app);
  if (!englisch->load(kEnglisch)) {
    delete englisch;
    return false;
  }
  return QCoreApplication::installTranslator(englisch);
}

QString EnglischVorDemStart(const char* deutsch) {
  QTranslator englisch;
  const QString text =
      englisch.load(kEnglisch) ? englisch.translate(kTextKontext, deutsch) : QString();
  return text.isEmpty() ? QString::fromUtf8(deutsch) : text;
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
