// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactiondesc.h"

#include "base58.h"
#include "guiutil.h"
#include "main.h"
#include "script.h"
#include "sync.h"
#include "tovrikunits.h"
#include "transactionrecord.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "wallet.h"

namespace {

// The description counts a transaction as confirmed from here on.
const int DESC_CONFIRMATIONS = 10;

// For example, 150000000 with fPlus gives "+1.50 QRV".
QString Amount(int64_t nAmount, bool fPlus = false)
{
    return TovrikUnits::formatWithUnit(TovrikUnits::QRV, nAmount, fPlus);
}

// "<b>label:</b> value<br>"
QString Line(const QString& label, const QString& value)
{
    // Neither argument is escaped here, so a caller that passes text from a user or a peer must
    // escape it first, as OriginLines does with the "from" note.
    return QStringLiteral("<b>") + label + QStringLiteral(":</b> ") + value + QStringLiteral("<br>");
}

std::string Note(const CWalletTx& wtx, const char* pszName)
{
    // find leaves the map as it is. A missing note and an empty one both come back as empty text,
    // and the callers treat them alike.
    const auto it = wtx.mapExtras.find(pszName);
    return it != wtx.mapExtras.end() ? it->second : std::string();
}

// The book's label of dest, escaped and followed by a space; empty without one.
QString LabelPrefix(const CWallet* wallet, const CPayDestination& dest)
{
    const auto mi = wallet->mapAddressBook.find(dest);
    if (mi == wallet->mapAddressBook.end() || mi->second.empty()) return QString();
    return GUIUtil::HtmlEscape(mi->second) + QStringLiteral(" ");
}

bool AllInputsMine(const CWallet* wallet, const CWalletTx& wtx)
{
    // A transaction without inputs counts as all mine, since the loop finds nothing to object to.
    for (const CTxIn& txin : wtx.vin)
        if (!wallet->IsMine(txin)) return false;
    return true;
}

bool AllOutputsMine(const CWallet* wallet, const CWalletTx& wtx)
{
    for (const CTxOut& txout : wtx.vout)
        if (!wallet->IsMine(txout)) return false;
    return true;
}

// The lines "Debit" per own input and "Credit" per own output.
QString OwnInputsAndOutputs(const CWallet* wallet, const CWalletTx& wtx)
{
    // Written for transactions with inputs of several owners, where no single amount can be named,
    // and again in the debug section. Debits are negated, so they read as negative amounts.
    QString str;
    for (const CTxIn& txin : wtx.vin)
        if (wallet->IsMine(txin)) str += Line(TransactionDesc::tr("Debit"), Amount(-wallet->GetDebit(txin)));
    for (const CTxOut& txout : wtx.vout)
        if (wallet->IsMine(txout)) str += Line(TransactionDesc::tr("Credit"), Amount(wallet->GetCredit(txout)));
    return str;
}

QString OriginLines(const CWallet* wallet, const CWalletTx& wtx, int64_t nNet)
{
    // The tests run from the surest origin to the weakest: generated coins, then a sender's note,
    // then the wallet's own receiving address. The first that applies ends the search.
    if (wtx.IsCoinBase() || wtx.IsCoinStake()) return Line(TransactionDesc::tr("Source"), TransactionDesc::tr("Generated"));
    const std::string strFrom = Note(wtx, "from");
    if (!strFrom.empty()) return Line(TransactionDesc::tr("From"), GUIUtil::HtmlEscape(strFrom));
    // Without a gain there is no receiving side to describe; ToNoteLine and AmountLines name the
    // recipients of a payment.
    if (nNet <= 0) return QString();
    // Only the first output the wallet can spend names the receiving address.
    for (const CTxOut& txout : wtx.vout) {
        if (!wallet->IsMine(txout)) continue;
        CPayDestination address;
        // Every path from here on returns, so later outputs are not looked at even when this one
        // has no address or its address is not in the book.
        if (!ExtractDestination(txout.scriptPubKey, address) || !IsMine(*wallet, address)) return QString();
        const auto mi = wallet->mapAddressBook.find(address);
        if (mi == wallet->mapAddressBook.end()) return QString();
        QString str = Line(TransactionDesc::tr("From"), TransactionDesc::tr("unknown"));
        str += QStringLiteral("<b>") + TransactionDesc::tr("To") + QStringLiteral(":</b> ");
        str += GUIUtil::HtmlEscape(CTovrikAddress(address).ToString());
        // An entry with an empty label still marks the address as the wallet's own, but the label
        // part is left out.
        if (!mi->second.empty())
            str += QStringLiteral(" (") + TransactionDesc::tr("own address") + QStringLiteral(", ") +
                   TransactionDesc::tr("label") + QStringLiteral(": ") + GUIUtil::HtmlEscape(mi->second) +
                   QStringLiteral(")");
        else
            str += QStringLiteral(" (") + TransactionDesc::tr("own address") + QStringLiteral(")");
        return str + QStringLiteral("<br>");
    }
    return QString();
}

QString ToNoteLine(const CWallet* wallet, const CWalletTx& wtx)
{
    const std::string strTo = Note(wtx, "to");
    if (strTo.empty()) return QString();
    QString str = QStringLiteral("<b>") + TransactionDesc::tr("To") + QStringLiteral(":</b> ");
    // The note is free text and may not be an address. Only a valid address is looked up for a
    // label, but the note itself is shown in both cases.
    const CTovrikAddress address(strTo);
    if (address.IsValid()) str += LabelPrefix(wallet, address.GetDestination());
    return str + GUIUtil::HtmlEscape(strTo) + QStringLiteral("<br>");
}

// Picks one of four forms, tested in this order: a coinbase without credit yet, a net gain, inputs
// that are not all the wallet's, and a payment made wholly by the wallet. Only the last one
// reaches the fee line.
QString AmountLines(const CWallet* wallet, const CWalletTx& wtx, int64_t nCredit, int64_t nDebit, int64_t nNet)
{
    QString str;
    if (wtx.IsCoinBase() && nCredit == 0) {
        str += QStringLiteral("<b>") + TransactionDesc::tr("Credit") + QStringLiteral(":</b> ");
        if (wtx.IsInMainChain()) {
            int64_t nUnmatured = 0;
            // nCredit is zero in this branch, so the amount to come is summed from the single
            // outputs instead.
            for (const CTxOut& txout : wtx.vout) nUnmatured += wallet->GetCredit(txout);
            str += Amount(nUnmatured) + QStringLiteral(" (") +
                   TransactionDesc::tr("matures in %n more block(s)", "", wtx.GetBlocksToMaturity()) +
                   QStringLiteral(")");
        } else {
            str += QStringLiteral("(") + TransactionDesc::tr("not accepted") + QStringLiteral(")");
        }
        return str + QStringLiteral("<br>");
    }
    // A gain is shown as one sum, not per output: a credit of 50 against a debit of 20 gives one
    // line of 30.
    if (nNet > 0) return Line(TransactionDesc::tr("Credit"), Amount(nNet));

    if (!AllInputsMine(wallet, wtx)) return OwnInputsAndOutputs(wallet, wtx);

    // With a "to" note, ToNoteLine has already written the recipient, so the addresses of the
    // outputs are not repeated below.
    const bool fHaveToNote = !Note(wtx, "to").empty();
    for (const CTxOut& txout : wtx.vout) {
        // An own output is the change when others are paid too, and it gets no line. If all
        // outputs are the wallet's, this loop writes nothing and the block after it takes over.
        if (wallet->IsMine(txout)) continue;
        CPayDestination address;
        if (!fHaveToNote && ExtractDestination(txout.scriptPubKey, address))
            str += QStringLiteral("<b>") + TransactionDesc::tr("To") + QStringLiteral(":</b> ") +
                   LabelPrefix(wallet, address) + GUIUtil::HtmlEscape(CTovrikAddress(address).ToString()) +
                   QStringLiteral("<br>");
        // The fee is not part of this debit but has its own line below. The transaction list
        // differs: decomposeTransaction adds the fee to its first sent record.
        str += Line(TransactionDesc::tr("Debit"), Amount(-txout.nValue));
    }
    if (AllOutputsMine(wallet, wtx)) {
        // Leaves what the wallet paid to itself. With inputs of 100, change of 30 and another own
        // output of 69, nCredit is 99 and nValue 69, shown once as a debit and once as a credit.
        const int64_t nValue = nCredit - wtx.GetChange();
        str += Line(TransactionDesc::tr("Debit"), Amount(-nValue));
        str += Line(TransactionDesc::tr("Credit"), Amount(nValue));
    }
    // The fee is what the inputs hold beyond the outputs: 100 in, 60 paid and 39 change leave 1. A
    // coinstake that pays out more than it takes in gives a negative number here and gets no line.
    const int64_t nTxFee = nDebit - wtx.GetValueOut();
    if (nTxFee > 0) str += Line(TransactionDesc::tr("Transaction fee"), Amount(-nTxFee));
    return str;
}

QString NoteSection(const CWalletTx& wtx, const char* pszName, const QString& title)
{
    // The note is escaped before it enters the page; an absent or empty note leaves out the title
    // as well.
    const std::string strNote = Note(wtx, pszName);
    if (strNote.empty()) return QString();
    return QStringLiteral("<br><b>") + title + QStringLiteral(":</b><br>") + GUIUtil::HtmlEscape(strNote, true) +
           QStringLiteral("<br>");
}

QString DebugSection(CWallet* wallet, const CWalletTx& wtx)
{
    QString str = QStringLiteral("<hr><br>") + TransactionDesc::tr("Debug information") + QStringLiteral("<br><br>");
    str += OwnInputsAndOutputs(wallet, wtx);
    str += QStringLiteral("<br><b>") + TransactionDesc::tr("Transaction") + QStringLiteral(":</b><br>");
    str += GUIUtil::HtmlEscape(wtx.ToString(), true);

    CTxDB txdb("r");
    str += QStringLiteral("<br><b>") + TransactionDesc::tr("Inputs") + QStringLiteral(":</b>");
    str += QStringLiteral("<ul>");
    {
        // toHTML already holds this lock when it calls here, so the lock must be one that the same
        // thread can take again.
        HOLD_LOCK(wallet->cs_walletState);
        for (const CTxIn& txin : wtx.vin) {
            CTransaction prev;
            // An input whose previous transaction cannot be read, or has no output of that number,
            // is left out of the list. The range test must come before the element access below.
            if (!txdb.ReadDiskTx(txin.prevout, prev) || txin.prevout.n >= prev.vout.size()) continue;
            const CTxOut& prevout = prev.vout[txin.prevout.n];
            str += QStringLiteral("<li>");
            CPayDestination address;
            if (ExtractDestination(prevout.scriptPubKey, address))
                str += LabelPrefix(wallet, address) + QString::fromStdString(CTovrikAddress(address).ToString());
            str += QStringLiteral(" ") + TransactionDesc::tr("Amount") + QStringLiteral("=") + Amount(prevout.nValue);
            str += QStringLiteral(" IsMine=") +
                   (wallet->IsMine(prevout) ? TransactionDesc::tr("true") : TransactionDesc::tr("false"));
            str += QStringLiteral("</li>");
        }
    }
    return str + QStringLiteral("</ul>");
}

} // namespace

QString TransactionDesc::FormatTxStatus(const CWalletTx& wtx)
{
    // The tests go in order of precedence, and the first match is the status: not final,
    // conflicted, unseen by peers, too few confirmations, confirmed.
    AssertLockHeld(cs_main);
    if (!wtx.IsFinal()) {
        // One field has two meanings: below the threshold it is a block height, from there on a
        // Unix time. With lock height 1000 and best height 990 the text says 10 blocks. Widening
        // to a signed 64-bit type first keeps the subtraction from wrapping.
        if (wtx.nLockTime < LOCKTIME_THRESHOLD)
            return tr("Open for %n block(s)", "", int(int64_t(wtx.nLockTime) - nBestHeight));
        return tr("Open until %1").arg(GUIUtil::dateTimeStr(wtx.nLockTime));
    }
    const int nDepth = wtx.GetDepthInMainChain();
    if (nDepth < 0) return tr("conflicted");
    if (UnseenByPeers(wtx)) return tr("%1/offline").arg(nDepth);
    // So 0 to 9 confirmations read as "9/unconfirmed" and the like, and 10 is the first depth
    // shown as "10 confirmations".
    if (nDepth < DESC_CONFIRMATIONS) return tr("%1/unconfirmed").arg(nDepth);
    return tr("%n confirmations", "", nDepth);
}

QString TransactionDesc::toHTML(CWallet* wallet, CWalletTx& wtx)
{
    AssertLockHeld(cs_main);
    // Taken after cs_main, which the caller holds. Code that needs both locks must keep this
    // order, or two threads can block each other.
    HOLD_LOCK(wallet->cs_walletState);
    QString strHTML;
    strHTML.reserve(4000);
    strHTML += QStringLiteral("<html><font face='verdana, arial, helvetica, sans-serif'>");

    const int64_t nTime = wtx.GetTxTime();
    const int64_t nCredit = wtx.GetCredit(true);
    const int64_t nDebit = wtx.GetDebit();
    // The helpers below get these same sums, so the origin, the amount lines and the net amount
    // agree with each other.
    const int64_t nNet = nCredit - nDebit;

    strHTML += QStringLiteral("<b>") + tr("Status") + QStringLiteral(":</b> ") + FormatTxStatus(wtx);
    const int nRequests = wtx.GetRequestCount();
    // Zero and negative counts differ: zero says that the broadcast has not succeeded yet, while a
    // negative count adds no text at all.
    if (nRequests == 0)
        strHTML += tr(", has not been successfully broadcast yet");
    else if (nRequests > 0)
        strHTML += tr(", broadcast through %n node(s)", "", nRequests);
    strHTML += QStringLiteral("<br>");

    // A time of zero leaves the value empty instead of showing the start of 1970.
    strHTML += Line(tr("Date"), nTime ? GUIUtil::dateTimeStr(nTime) : QString());
    strHTML += OriginLines(wallet, wtx, nNet);
    strHTML += ToNoteLine(wallet, wtx);
    strHTML += AmountLines(wallet, wtx, nCredit, nDebit, nNet);
    strHTML += Line(tr("Net amount"), Amount(nNet, true));
    strHTML += NoteSection(wtx, "message", tr("Message"));
    strHTML += NoteSection(wtx, "comment", tr("Comment"));
    strHTML += Line(tr("Transaction ID"), QString::fromStdString(wtx.GetHash().GetHex()));

    if (wtx.IsCoinBase() || wtx.IsCoinStake())
        strHTML += QStringLiteral("<br>") +
                   tr("Generated coins must mature 60 blocks before they can be spent. When you generated this "
                      "block, it was broadcast to the network to be added to the block chain. If it fails to get "
                      "into the chain, its state will change to \"not accepted\" and it won't be spendable. This "
                      "may occasionally happen if another node generates a block within a few seconds of yours.") +
                   QStringLiteral("<br>");

    // Depends on the global fDebug and reads previous transactions from the database, once per
    // input, so the page takes longer to build with it.
    if (fDebug) strHTML += DebugSection(wallet, wtx);

    strHTML += QStringLiteral("</font></html>");
    return strHTML;
}
