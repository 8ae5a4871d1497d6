/*
 * Supplies the Chinese wording of the import report: line prefixes, a separator, and functions
 * that each turn one part of a TFileReport, a TImportNote or the totals into text. The Chinese
 * table mirrors the English one, entry for entry, so both languages describe the same facts.
 */
#include "AnswerMarks.h"
#include "ReportWords.h"

namespace {

// Returns only the bracketed source of the encoding, not its name, and is empty for ASCII. A
// guessed encoding shows its confidence. An overruled CA label is appended after a full-width
// semicolon, whatever the source.
std::string EncodingFound(const TFileReport& f) {
  std::string s;
  switch (f.Source) {
    case TCharsetSource::Ascii:
      break;
    case TCharsetSource::Bom:
      s = "（字节序标记）";
      break;
    case TCharsetSource::Declared:
      s = "（文件声明的CA）";
      break;
    case TCharsetSource::Utf8:
      s = "（有效UTF-8）";
      break;
    case TCharsetSource::Detected:
      s = "（推测，可信度 " + std::to_string(f.Confidence) + "）";
      break;
  }
  if (f.Overruled)
    s += "；文件声明的CA[" + f.Declared + "]与内容不符，已按内容处理";
  return s;
}

std::string Failure(const TFileReport& f) {
  switch (f.Failure) {
    case TImportFailure::None:
      break;
    case TImportFailure::Binary:
      return "二进制数据，不是SGF文本";
    case TImportFailure::NoGameTree:
      return "没有SGF棋谱：文本中没有“(”";
    // The reader's words are English and speak of memory; the learner needs only the verdict.
    case TImportFailure::Damaged:
      return "文本已损坏，无法读取";
    case TImportFailure::FolderUnreadable:
      return "无法读取文件夹：" + f.Detail;
    case TImportFailure::FileUnopenable:
      return "无法打开文件";
    case TImportFailure::FileUnreadable:
      return "无法读取文件";
  }
  // Reached for None, which has no wording, and for any value outside the enumerators.
  return {};
}

std::string Note(const TImportNote& n) {
  switch (n.Kind) {
    case TImportNoteKind::Undecodable:
      return std::to_string(n.Count) + " 个字节无法解码，显示为\xEF\xBF\xBD（第一个在第 " + std::to_string(n.Line) +
             " 行）";
    case TImportNoteKind::UnclosedTree:
      return "文本在第 " + std::to_string(n.Line) + " 行开始的棋谱中途结束，已读入现有部分";
  }
  return {};
}

// Zero marks get their own wording here instead of whatever ConventionNames gives for zero. The
// suffix shows only when the importer set FirstLine, which it does only for unmarked files.
std::string Convention(const TFileReport& f) {
  // The other names are the marks themselves, as they stand in the files.
  return (f.Conventions == 0 ? std::string("无标记") : ConventionNames(f.Conventions)) +
         (f.FirstLine ? "（每题第一条变化为正解）" : "");
}

// The game count is not stored but derived: 3 records with 2 problems read as 对局 1 个.
std::string Counts(const TFileReport& f) {
  return "  棋谱数：" + std::to_string(f.Records) + "（题目 " + std::to_string(f.Problems) + " 个，对局 " +
         std::to_string(f.Records - f.Problems) + " 个），正解数：" + std::to_string(f.CorrectLines);
}

std::string Total(int files, int unreadable, int records, int correct, bool cancelled) {
  return "合计：文件 " + std::to_string(files) + " 个，未导入 " + std::to_string(unreadable) + " 个，棋谱 " +
         std::to_string(records) + " 个，正解 " + std::to_string(correct) + " 条" +
         (cancelled ? "；已取消，未导入任何内容" : "");
}

}  // namespace

const TReportWords& ChineseReportWords() {
  // Built once, on the first call, and kept for the program's life, so callers may hold the
  // reference. The entries are taken by position, so their order must follow the members of
  // TReportWords.
  static const TReportWords kWords{
      "  编码：",
      "  约定：",
      "  未导入：",
      "  无正解的题目：",
      "  注：",
      "；",
      EncodingFound,
      Failure,
      [](int line) { return "（第 " + std::to_string(line) + " 行）"; },
      Note,
      Convention,
      Counts,
      Total,
  };
  return kWords;
}
