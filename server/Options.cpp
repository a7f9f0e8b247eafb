/*
 * Turns the words of the serving and the administration command line into filled option
 * structures, or throws std::invalid_argument with a sentence for the user. Each parser first
 * walks the words and collects values, then checks the rules that span several options, so options
 * may come in any order. The words of the push command go on to a parser of their own, which
 * builds the message that the admin options carry. File and folder names are only checked for
 * being given; nothing is opened here.
 */
#include "Options.h"

#include <QUrl>
#include <stdexcept>

const char *const usageText
    = "usage:\n"
      "  boravia-server --content DIR --data DIR --listen HOST:PORT --config FILE\n"
      "                 [--http | --cert FILE --key FILE] [--threads N]\n"
      "                 [--request-timeout SECONDS] [--read-timeout SECONDS]\n"
      "                 [--push-hold SECONDS]\n"
      "  boravia-server admin --data DIR set-block TEXT | lift-block | reports | pushes\n"
      "  boravia-server admin --data DIR push [--titolo T] [--messaggio M] [--link URL]\n"
      "                 [--funzione F] [--parametro P] [--notifica-titolo T --notifica-testo B]\n";

namespace {

// Does not return, so the code after a failed check can rely on the checked condition without an
// else branch.
[[noreturn]] void refuse(const QString &message)
{
    throw std::invalid_argument(message.toStdString());
}

// Both ends of the range are allowed. The option text only serves the message, so it may be a
// phrase, as for the port of --listen.
int number(const QString &option, const QString &value, int low, int high)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // toInt clears ok for an empty text, trailing letters and a number too large for an int: for
    // --threads, "8x" fails here on ok and "0" on the low bound of 1. The user's value is filled
    // in last, so a percent sign in it is not taken for a placeholder.
    if (!ok || n < low || n > high)
        refuse(QStringLiteral("%1 needs a whole number from %2 to %3, not \"%4\"")
                   .arg(option)
                   .arg(low)
                   .arg(high)
                   .arg(value));
    return n;
}

} // namespace

// An option given twice keeps its last value. The default of an option that is not given comes
// from the structure.
ServeOptions parseServeOptions(const QStringList &args)
{
    ServeOptions o;
    QString listen;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // This reference stays on the option word when the index moves on to the value, so the
        // comparisons and messages below still name the option.
        const QString &a = args[i];
        // The flag is handled before the value check, since it takes no value and may be the last
        // word.
        if (a == QLatin1String("--http")) {
            o.plainHttp = true;
            continue;
        }
        // An unknown word at the very end is refused here as lacking a value, before its name is
        // looked at.
        if (i + 1 >= args.size())
            refuse(QStringLiteral("%1 needs a value").arg(a));
        // The next word is taken as it is, even when it begins with dashes: "--cert --key" makes
        // "--key" the certificate file name.
        const QString value = args[++i];
        if (a == QLatin1String("--content"))
            o.contentDir = value;
        else if (a == QLatin1String("--data"))
            o.dataDir = value;
        else if (a == QLatin1String("--listen"))
            listen = value;
        else if (a == QLatin1String("--config"))
            o.configFile = value;
        else if (a == QLatin1String("--cert"))
            o.certFile = value;
        else if (a == QLatin1String("--key"))
            o.keyFile = value;
        else if (a == QLatin1String("--threads"))
            o.threads = number(a, value, 1, 1024);
        else if (a == QLatin1String("--request-timeout"))
            o.requestTimeoutSeconds = number(a, value, 1, 300);
        else if (a == QLatin1String("--read-timeout"))
            o.readTimeoutSeconds = number(a, value, 1, 300);
        else if (a == QLatin1String("--push-hold"))
            o.pushHoldSeconds = number(a, value, 1, 300);
        else
            refuse(QStringLiteral("unknown option %1").arg(a));
    }
    // An empty value counts as missing, because the fields start out empty.
    if (o.contentDir.isEmpty() || o.dataDir.isEmpty() || listen.isEmpty() || o.configFile.isEmpty())
        refuse(QStringLiteral("--content, --data, --listen and --config are required"));
    // The last colon separates the port, so an IPv6 host keeps its own: "[::1]:8080" gives the
    // host "[::1]", brackets included, and the port 8080. Position 0 means an empty host and -1 no
    // colon; both are refused.
    const qsizetype colon = listen.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        refuse(QStringLiteral("--listen needs HOST:PORT, not \"%1\"").arg(listen));
    o.host = listen.left(colon);
    // With nothing after the colon the text is empty, and number() refuses it.
    o.port = number(QStringLiteral("the port of --listen"), listen.mid(colon + 1), 0, 65535);
    // This check and the next leave two valid forms: --http with neither file, or both files
    // without --http. They wait until all words are read, as the flag may come after the files.
    if (o.plainHttp && (!o.certFile.isEmpty() || !o.keyFile.isEmpty()))
        refuse(QStringLiteral("--http serves plain HTTP and takes no --cert or --key"));
    if (!o.plainHttp && (o.certFile.isEmpty() || o.keyFile.isEmpty()))
        refuse(QStringLiteral("HTTPS needs --cert and --key (plain HTTP only with --http)"));
    return o;
}

namespace {

// The options of "push": each gives one data pair, or half of the notification part.
wire::PushMessage parsePush(const QStringList &args)
{
    // The keys go into the message as written here, without the dashes of the option.
    static const QStringList dataKeys { QStringLiteral("titolo"), QStringLiteral("messaggio"),
                                        QStringLiteral("link"), QStringLiteral("funzione"),
                                        QStringLiteral("parametro") };
    wire::PushMessage message;
    std::optional<QString> title;
    std::optional<QString> body;
    // Words are read in pairs of option and value, so an odd count leaves the last option without
    // a value.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString &option = args[i];
        if (i + 1 >= args.size())
            refuse(QStringLiteral("%1 needs a value").arg(option));
        const QString &value = args[i + 1];
        // A word without leading dashes gets a null key, which matches no branch and ends in the
        // refusal below.
        const QString key = option.startsWith(QLatin1String("--")) ? option.mid(2) : QString();
        if (dataKeys.contains(key)) {
            // Unlike the serving options, a repeated key is refused. The list is searched rather
            // than replaced by a map, so the pairs keep the order given.
            for (const auto &pair : std::as_const(message.data))
                if (pair.first == key)
                    refuse(QStringLiteral("%1 is given twice").arg(option));
            message.data.append({ key, value });
        } else if (key == QLatin1String("notifica-titolo") && !title) {
            // A second title or body fails the test for an unset optional and falls through to the
            // last branch, which refuses it.
            title = value;
        } else if (key == QLatin1String("notifica-testo") && !body) {
            body = value;
        } else {
            refuse(QStringLiteral("push does not take %1").arg(option));
        }
    }
    // The optionals tell "not given" from "given but empty", so an empty title still pairs with a
    // body.
    if (title.has_value() != body.has_value())
        refuse(QStringLiteral("--notifica-titolo and --notifica-testo go together"));
    if (title)
        message.notification = wire::PushNotification { *title, *body };
    if (message.data.isEmpty() && !message.notification)
        refuse(QStringLiteral("push needs at least one of --titolo, --messaggio, --link, "
                              "--funzione, --parametro, --notifica-titolo"));
    // The application opens only http and https links: any other would reach no one.
    const QString link = wire::formValue(message.data, QStringLiteral("link"));
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!link.isEmpty()
        && (!url.isValid() || url.host().isEmpty()
            || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))))
        refuse(QStringLiteral("--link needs an http or https address, not \"%1\"").arg(link));
    return message;
}

} // namespace

// Takes --data with its value from wherever it stands and keeps the other words in order: "--data
// D push --titolo T" leaves "push", "--titolo", "T".
AdminOptions parseAdminOptions(const QStringList &args)
{
    AdminOptions o;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size())
            o.dataDir = args[++i];
        else
            rest.append(args[i]);
    }
    if (o.dataDir.isEmpty())
        refuse(QStringLiteral("admin needs --data DIR"));
    // With no words left this is an empty string, which reaches the last refusal.
    o.command = rest.value(0);
    if (o.command == QLatin1String("push")) {
        o.push = parsePush(rest.mid(1));
    } else if (o.command == QLatin1String("set-block") && rest.size() == 2) {
        // The text must be a single argument, so one with spaces needs quotes in the shell.
        // Trimming serves the test only; the text is kept with its outer spaces.
        o.text = rest[1];
        if (o.text.trimmed().isEmpty())
            refuse(QStringLiteral("set-block needs a non-empty TEXT; lift-block lifts the block"));
    } else if ((o.command != QLatin1String("lift-block") && o.command != QLatin1String("reports")
                && o.command != QLatin1String("pushes"))
               || rest.size() != 1) {
        // A set-block with no text or with several words also ends here, since its own branch asks
        // for exactly two words.
        refuse(QStringLiteral(
            "admin needs one of: set-block TEXT, lift-block, reports, push OPTIONS, pushes"));
    }
    return o;
}
