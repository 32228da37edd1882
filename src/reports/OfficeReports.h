#pragma once
// The office documents of the current project: the Word report and the Excel quotation, each
// written to a new file in the result folder and handed to the desktop's program for it.
class QWidget;

// With a progress window over the owner; the end page's PRINT and the result page's Word button.
void RunWordReport(QWidget* owner);
// Recounts the individual controllers first; the result page's Excel button.
void RunExcelQuotation(QWidget* owner);
