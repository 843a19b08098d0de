// Check marks and grayed states of the main menu's items, addressed by command identifier.
#ifndef PELMORA_APP_MENU_CHECKS_H
#define PELMORA_APP_MENU_CHECKS_H

void checkItem(int commandId);    // check mark on, enabled
void uncheckItem(int commandId);  // check mark off, enabled
void enableItem(int commandId);   // enabled, check mark kept
void grayItem(int commandId);     // grayed and disabled, check mark kept

#endif
