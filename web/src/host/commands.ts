// Every host command the page calls, named once. The host grants each name to the page in its
// plug-in tables (host/src/core); a wrapper in dialogs.ts, drops.ts, files.ts or updater.ts is the only caller of each.
export const HOST_COMMANDS = {
  saveDialog: 'plugin:dialog|save',
  openDialog: 'plugin:dialog|open',
  listen: 'plugin:event|listen',
  writeTextFile: 'plugin:fs|write_text_file',
  readTextFile: 'plugin:fs|read_text_file',
  checkUpdate: 'plugin:updater|check',
  downloadAndInstall: 'plugin:updater|download_and_install',
  restart: 'plugin:process|restart',
} as const;

export type HostCommandName = keyof typeof HOST_COMMANDS;
