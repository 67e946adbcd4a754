// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_LOGLIMIT_H
#define QUORVANE_LOGLIMIT_H

/** A rate limit on the log lines one source (a peer) causes. */
class CLogLineLimit
{
public:
    /** Whether one more line may be written. It may write a line of its own
     *  (such as a count of the lines it refused); that line is not put to it. */
    virtual bool TakeLogLine() = 0;

protected:
    ~CLogLineLimit() = default;
};

/** While it lives, each log line that the thread that made it starts
 *  (OutputDebugStringF, error, util.h) is first put to *pLimit, which must
 *  outlive the scope: a refused line is dropped whole, up to its end of line,
 *  and costs nothing but the question. A null pLimit lets every line through.
 *  Scopes nest: the innermost one holds, and the one around it again once it
 *  ends. Entries held by a CHeldLog are put to the limit when they are released. */
class CLogLimitScope
{
public:
    explicit CLogLimitScope(CLogLineLimit* pLimit);
    ~CLogLimitScope();
    CLogLimitScope(const CLogLimitScope&) = delete;
    CLogLimitScope& operator=(const CLogLimitScope&) = delete;

private:
    CLogLineLimit* const pOuter;
    const bool fOuterLineOpen;
    const bool fOuterLineDropped;
};

#endif // QUORVANE_LOGLIMIT_H
