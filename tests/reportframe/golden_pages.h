/*
 * Turns expected report pages, kept as readable text, into the exact bytes that a captured
 * printout can be compared with. The page constants are raw string literals written with a few
 * marks, and PrinterBytes undoes those marks, so a constant has to pass through it before a byte
 * comparison. The pages share one set of bookings: the monthly figures are part of the annual ones
 * of the same person, and the level-and-category pages are sums over the pages by individual. A
 * figure changed in one constant therefore has to be carried through to the others. The function
 * keeps no state between calls.
 */
#pragma once
// The expected printouts of the report tests on the October department of
// tests/support/department.h, report date 07-04-89, worked out from the
// page rules.
// One printed line per text line; "<FF>" stands for the line that holds only
// the form-feed character, and a "$" marks the end of a line that ends in
// blanks. Every printout ends with the form-feed line of the report's end.
#include <sstream>
#include <string>

namespace ft::test {

// The bytes the printer receives for a page text written as above.
inline std::string PrinterBytes(const std::string& pages) {
  // The stream works on its own copy of the text, so the page constant stays as it is and can be
  // converted again by another test. Reading it line by line lets the marks be recognised by their
  // place in a line, which a plain search and replace over the whole text could not do for a "$"
  // in the middle of a line.
  std::istringstream in(pages);
  // Collects the result in page order. It stays empty for an empty text, because the loop below
  // then does not run even once; a page text without lines gives no bytes at all, not a lone line
  // end.
  std::string bytes;
  // std::getline drops the '\n' and reports no extra line after the last one. A constant that ends
  // in "<FF>" and a newline therefore yields the form-feed line last, with no blank line behind
  // it. Blank lines inside a page do come through, as empty strings, and must: they hold the
  // vertical spacing of the page. The line is a fresh copy of the text, so the steps below may
  // change it in place.
  for (std::string line; std::getline(in, line);) {
    // The mark counts only when it is the whole line. With a blank before or after it, or with
    // other text beside it, the five-character comparison would fail and the characters "<FF>"
    // would end up in the expected bytes as they stand. After the replacement the line is one
    // character long and does not end in "$", so the next step leaves it alone.
    if (line == "<FF>") line = "\f";
    // The test for an empty line has to come first, because back() on an empty string is undefined
    // and the pages are full of blank lines. Just one "$" is taken off, so a printed line that
    // really ends in that character would be written with two. The name lines need the mark: "
    // ADAMS JOHN" is followed by ten blanks that fill the name to 20 columns, and an editor that
    // strips trailing blanks would otherwise change the expected bytes unseen.
    if (!line.empty() && line.back() == '$') line.pop_back();
    // The line end is added here as carriage return and line feed, since the constants hold only
    // '\n'. It goes behind the form feed too, so "<FF>" becomes the three bytes "\f\r\n", and a
    // blank line becomes "\r\n". The last line gets one like the others. A comparison with lines
    // that were already split, without their line ends, needs a different form of the text.
    bytes += line + "\r\n";
  }
  // For the 60 text lines of one page of kReport1ListAllOctober, the result holds 60 line ends,
  // the last one directly behind the form feed. The string is built anew for each call and belongs
  // to the caller.
  return bytes;
}

inline const char* const kReport1ListAllOctober = R"(          MONTHLY ACTIVITY BY INDIVIDUAL                 DATE 07-04-89  PAGE   1

              FOR MONTH OF OCTOBER

 ADAMS JOHN          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      1.5      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



   TOTALS - LEVEL I       2.2     LEVEL II       0.0      LEVEL III       0.0
<FF>
          MONTHLY ACTIVITY BY INDIVIDUAL                 DATE 07-04-89  PAGE   2

              FOR MONTH OF OCTOBER

 BAKER MARY          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      2.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.5



   TOTALS - LEVEL I       2.0     LEVEL II       0.0      LEVEL III       0.5
<FF>
)";

// March with amounts: a second line under each level row and under the totals, which makes a page
// 61 lines. Adams has 1.5 h of level II in category 10 for 15.38, Baker 0.5 h of level III in
// category 28 for 5.02. That same half hour comes to 5.50 in kReport4October, so an amount cannot
// be worked out from the hours and one rate per person; the month matters. Zero cells are printed
// as 0.0 and 0.00, not left blank, which is why a page with a single booking is as long as a full
// one.
inline const char* const kReport2ListAllMarch = R"(          MONTHLY ACTIVITY BY INDIVIDUAL                 DATE 07-04-89  PAGE   1

              FOR MONTH OF MARCH

 ADAMS JOHN          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      1.5      0.0      0.0      0.0      0.0
                 0.00     0.00    15.38     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


   TOTALS - LEVEL I       0.0     LEVEL II       1.5      LEVEL III       0.0
                          0.00                  15.38                     0.00
<FF>
          MONTHLY ACTIVITY BY INDIVIDUAL                 DATE 07-04-89  PAGE   2

              FOR MONTH OF MARCH

 BAKER MARY          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.5
                 0.00     0.00     0.00     0.00     0.00     0.00     5.02


   TOTALS - LEVEL I       0.0     LEVEL II       0.0      LEVEL III       0.5
                          0.00                   0.00                     5.02
<FF>
)";

// The October page of one person, with amounts. It has the hours of the first page of
// kReport1ListAllOctober, and the amounts follow at 10.00 an hour: 1.5 h gives 15.00 and 0.7 h
// gives 7.00, together 22.00 under the 2.2 hours. Only one form feed stands in the text, at its
// end, because the page of the second person is not printed; the numbering still begins at PAGE 1.
// The two lines under TOTALS are set differently: the amounts line carries no captions, so its
// columns depend on the blanks alone.
inline const char* const kReport2AdamsOctober = R"(          MONTHLY ACTIVITY BY INDIVIDUAL                 DATE 07-04-89  PAGE   1

              FOR MONTH OF OCTOBER

 ADAMS JOHN          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      1.5      0.0      0.0      0.0      0.0
                 0.00     0.00    15.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0
                 7.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


   TOTALS - LEVEL I       2.2     LEVEL II       0.0      LEVEL III       0.0
                         22.00                   0.00                     0.00
<FF>
)";

inline const char* const kReport5Adams = R"(          ANNUAL ACTIVITY BY INDIVIDUAL                  DATE 07-04-89  PAGE   1



 ADAMS JOHN          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      4.5      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      1.5      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



   TOTALS - LEVEL I       5.2     LEVEL II       1.5      LEVEL III       0.0
<FF>
)";

inline const char* const kReport6ListAll = R"(          ANNUAL ACTIVITY BY INDIVIDUAL                  DATE 07-04-89  PAGE   1



 ADAMS JOHN          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      4.5      0.0      0.0      0.0      0.0
                 0.00     0.00    48.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      1.5      0.0      0.0      0.0      0.0
                 0.00     0.00    15.38     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0
                 7.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


   TOTALS - LEVEL I       5.2     LEVEL II       1.5      LEVEL III       0.0
                         55.00                  15.38                     0.00
<FF>
          ANNUAL ACTIVITY BY INDIVIDUAL                  DATE 07-04-89  PAGE   2



 BAKER MARY          $

                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      6.0      0.0      0.0      0.0      0.0
                 0.00     0.00    66.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II     12.3      0.0      0.0      0.0      0.0      0.0      0.0
               135.30     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      6.0
                 0.00     0.00     0.00     0.00     0.00     0.00    65.52


   TOTALS - LEVEL I       6.0     LEVEL II      12.3      LEVEL III       6.0
                         66.00                 135.30                    65.52
<FF>
)";

inline const char* const kReport3October = R"(          MONTHLY ACTIVITY BY LEVEL AND CATEGORY         DATE 07-04-89  PAGE   1

              FOR MONTH OF OCTOBER



                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      3.5      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.5



   TOTALS - LEVEL I       4.2     LEVEL II       0.0      LEVEL III       0.5

<FF>
)";

inline const char* const kReport4October = R"(          MONTHLY ACTIVITY BY LEVEL AND CATEGORY         DATE 07-04-89  PAGE   1

              FOR MONTH OF OCTOBER


                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0      3.5      0.0      0.0      0.0      0.0
                 0.00     0.00    37.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0
                 7.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.5
                 0.00     0.00     0.00     0.00     0.00     0.00     5.50


   TOTALS - LEVEL I       4.2     LEVEL II       0.0      LEVEL III       0.5
                         44.00                   0.00                     5.50
<FF>
)";

inline const char* const kReport7 = R"(          ANNUAL ACTIVITY BY LEVEL AND CATEGORY          DATE 07-04-89  PAGE   1




                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0     10.5      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II     12.3      0.0      1.5      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0



                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0


   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      6.0



   TOTALS - LEVEL I      11.2     LEVEL II      13.8      LEVEL III       6.0
<FF>
)";

// The year over both people with amounts, the hours being those of kReport7. Each amount is the
// sum of the two pages of kReport6ListAll: 48.00 + 66.00 = 114.00 in category 3, with 7.00 more
// 121.00 for level I; 135.30 + 15.38 = 150.68 for level II; and 65.52 for level III. The larger
// values still fit their columns, because the figures are set to the right and grow to the left,
// so the decimal points stay in line. The amounts line under the totals makes the page 60 lines,
// one more than kReport7.
inline const char* const kReport8 = R"(          ANNUAL ACTIVITY BY LEVEL AND CATEGORY          DATE 07-04-89  PAGE   1




                FIRE     EMS      HAZ      RESC     PUMP     LADR     DRIV
                  1        2        3        4        5        6        7

   LEVEL I       0.0      0.0     10.5      0.0      0.0      0.0      0.0
                 0.00     0.00   114.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                SCBA     VENT     ROPE     WATR     FORC     SALV     OVHL
                  8        9       10       11       12       13       14

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II     12.3      0.0      1.5      0.0      0.0      0.0      0.0
               135.30     0.00    15.38     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                INSP     PREV     INVS     CMND     SAFE     RADO     HOSE
                 15       16       17       18       19       20       21

   LEVEL I       0.7      0.0      0.0      0.0      0.0      0.0      0.0
                 7.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00


                MEDC     CPR      TRNS     PHYS     WILD     TECH     MISC
                 22       23       24       25       26       27       28

   LEVEL I       0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0
                 0.00     0.00     0.00     0.00     0.00     0.00     0.00

   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      6.0
                 0.00     0.00     0.00     0.00     0.00     0.00    65.52


   TOTALS - LEVEL I      11.2     LEVEL II      13.8      LEVEL III       6.0
                        121.00                 150.68                    65.52
<FF>
)";

}  // namespace ft::test
